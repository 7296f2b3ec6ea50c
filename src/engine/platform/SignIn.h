#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <string>

namespace ox
{
struct SignInResult
{
    /// Empty when the sign-in failed. Whoever knows it owns the account, so it is never logged or shown.
    std::string userId;
    /// Empty on success.
    std::string error;
};

/// A platform's sign-in service.
class SignIn : public Object
{
public:
    enum class Service
    {
        PlayGames,
        GameCenter,
        Apple
    };

    /// The process's service of that kind. Unless another was installed it is the desktop's stand-in, which signs in
    /// with a random id that is made once and kept on the device.
    static SignIn& Get(Service service);
    /// Puts another service in place, before its first use.
    static void Install(Service service, std::unique_ptr<SignIn> signIn);

    /// The id of the user who is signed in; empty while nobody is.
    virtual std::string userId() const = 0;
    /// Asks the user to sign in. The result comes in a later frame.
    virtual Task<SignInResult> Authenticate() = 0;
};
} // namespace ox
