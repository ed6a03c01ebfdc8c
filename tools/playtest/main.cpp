/*
 * Answers standard input line by line with one game that keeps its state until input ends.
 */
#include <iostream>

#include "playtest/commands.h"
#include "playtest/driver.h"

int main(int argc, char** argv) {
    const Program program{"playtest", "Plays Lirra Robot by commands from standard input", true};
    return RunProgram(program, argc, argv, [](const Options& options) {
        Driver driver(options);
        // Flushing each answer lets a piped caller read it before sending more.
        for (std::string line; std::getline(std::cin, line);) std::cout << Answer(driver, line) << std::endl;
    });
}
