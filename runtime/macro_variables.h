// The registry behind MacroVariable and VariableReference: live variables by locator.
#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

// The current value of the live variable with this locator, or nothing when no live
// variable has it.
std::optional<std::int16_t> ReadMacroVariable(std::uint16_t locator);

}  // namespace runtime
