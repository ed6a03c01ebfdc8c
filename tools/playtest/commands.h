// The `playtest` program's language: one command a line, answered by one line of JSON. README.md lists them.
#pragma once

#include <string>

class Driver;

// A bad command changes nothing and answers `{"error": "..."}`.
std::string Answer(Driver& driver, const std::string& line);
