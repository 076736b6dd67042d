// JSON pieces for the one-line answers of korbalt-cli --json.
#pragma once

#include <string>
#include <string_view>

// A JSON string literal, quotes included; control characters, quotes and backslashes escaped.
std::string JsonString(std::string_view text);
