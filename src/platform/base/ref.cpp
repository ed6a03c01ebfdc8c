#include "platform/base/ref.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

// Slots outlast a run, so that a static `Ref` from an earlier run is simply empty.
std::vector<uint32_t> Lifeline::generations;

namespace {
std::vector<uint32_t> freeSlots;
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Lifeline::generations.size()));
        Lifeline::generations.push_back(1);
    }
    life.slot = freeSlots.back();
    life.generation = Lifeline::generations[life.slot];
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++Lifeline::generations[life.slot];
    freeSlots.push_back(life.slot);
}

std::string Tracked::Describe() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the asterisk: only a pointer to an incomplete type has type information
    throw std::logic_error("used an empty Ref<" + name + ">");
}
