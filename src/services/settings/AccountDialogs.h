#pragma once

#include "engine/core/Callback.h"

#include <string>

/// The lobby's message box, before and after a change to the account.
namespace ox::AccountDialogs
{

void Confirm(std::string question, Callback<> onYes);
/// Its button leads to the login scene.
void TellAndLeave(std::string notice);

} // namespace ox::AccountDialogs
