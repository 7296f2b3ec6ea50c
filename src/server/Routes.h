#pragma once

#include <string>

namespace ox::server
{

struct Call;

/// Runs the call that the request's method and path name, and gives its answer as JSON. Throws a Refusal.
std::string Route(Call& call);

} // namespace ox::server
