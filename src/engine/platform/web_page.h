/// Hands a web page to the desktop's browser.
#pragma once

#include <string_view>

namespace cog {

/// An http or https address with a host, and nothing in it that could split it into two arguments: no
/// spaces and no control characters.
bool IsWebAddress(std::string_view address);

/// Starts the desktop's page opener on the address, as one argument and through no shell, and does not
/// wait for it. False when the address is no web address or the opener could not be started.
bool OpenWebPage(std::string_view address);

}  // namespace cog
