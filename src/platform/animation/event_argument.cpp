/*
 * Each conversion accepts just one alternative of the variant, so an empty argument fails both,
 * and a number is not turned into text.
 */
#include "platform/animation/event_argument.h"

#include <stdexcept>

EventArgument::operator float() const {
    if (const float* number = std::get_if<float>(&value)) return *number;
    throw std::invalid_argument("the clip's event carries no number");
}

EventArgument::operator const std::string&() const {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    throw std::invalid_argument("the clip's event carries no text");
}
