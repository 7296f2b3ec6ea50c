#pragma once

#include "server/Call.h"

namespace ox::server
{

/// Gives the account what the time since its last call has brought. Nothing runs between calls.
void CatchUp(Call& call, Account& account);

} // namespace ox::server
