/*
 * Creates accounts, signs players in with random tokens and moves an account to another sign-in id
 * by a typed code. A player registers first, then trades the sign-in id for a token through Auth,
 * and CheckToken turns that token back into a uid for later calls. Expiry is reckoned from
 * call.now, so one call judges its tokens and codes by a single moment.
 */
#include "server/calls/Calls.h"

#include "engine/core/Crypto.h"
#include "engine/core/Format.h"

namespace ox::server
{
namespace
{

constexpr std::size_t TokenBytes = 32;
constexpr std::size_t UidLength = 10;
constexpr std::size_t TransferCodeLength = 12;
/// A sign-in adds one token and deletes up to this many dead ones, so the table stays small at a bounded cost.
constexpr int TokensDeletedPerSignIn = 16;

/// A random code for people to read and type: it has none of I, O, 0 and 1.
std::string MakeCode(std::size_t length)
{
    constexpr std::string_view Symbols = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code = Random::CryptoBytes(length);
    // The 32 symbols divide the 256 values of a byte evenly, so each is equally likely; a byte of
    // 200 gives 200 % 32 = 8, the J. An alphabet of another length could favour its first symbols.
    for (char& symbol : code)
        symbol = Symbols[static_cast<unsigned char>(symbol) % Symbols.size()];
    return code;
}

/// Letter case and blanks around a typed code don't matter.
std::string Normalised(std::string_view code)
{
    // SetTransferCode and FindTransferCode must both get this form, or their hashes would differ:
    // " ab2C " and "AB2C" both become "ab2c".
    return ToLower(Trim(code));
}

AuthResponseModel DescribeToken(const Call& call, const std::string& token, const Store::Pass& pass)
{
    AuthResponseModel answer;
    answer.accessToken = token;
    answer.expiredAt = pass.expiresAt.ToIso();
    answer.serverTime = call.now.ToIso();
    return answer;
}

Account NewAccount(const Call& call)
{
    const Tuning& tuning = call.tuning;
    Account account;
    account.uid = MakeCode(UidLength);
    account.gold = tuning.startGold;
    account.cash = tuning.startCash;
    account.lastHeartTime = call.now;
    for (const int unitId : tuning.startHeroes)
        account.cards.push_back({unitId});
    account.decks.assign(DeckPresetCount,
                         std::vector(tuning.startHeroes.begin(), tuning.startHeroes.begin() + DeckSize));
    account.SendPost(
        {.rewardType = "Gold", .rewardAmount = tuning.welcomeGold, .untilAt = call.now + tuning.welcomePostLife});
    return account;
}

} // namespace

Store::Pass CheckToken(Call& call)
{
    const std::optional<Store::Pass> pass = call.store.FindToken(call.request.accessToken);
    Require(pass.has_value(), Refusal::UnknownToken);
    // The moment of expiry itself counts as expired. Once Auth has deleted the row, the same token
    // is unknown instead.
    Require(call.now < pass->expiresAt, Refusal::ExpiredToken);
    return *pass;
}

void OpenAccount(Call& call, const RegisterRequestModel& request)
{
    Require(!request.id.empty(), Refusal::BadRequest);
    Require(!call.store.FindUidBySignIn(request.id), Refusal::AccountExists);

    Account account = NewAccount(call);
    // The names must be set before AddAccount, which copies account.name into its own column.
    SetNames(call, account, {request.userName, request.fortrelName, request.kingPostfix, request.fortrelPostfix});
    call.store.AddAccount(request.id, account);
}

AuthResponseModel Auth(Call& call)
{
    // A missing id is looked up as empty text and finds no account, as OpenAccount and
    // AccountTransfer refuse an empty one.
    const std::optional<std::string> uid = call.store.FindUidBySignIn(call.request.Parameter("id"));
    Require(uid.has_value(), Refusal::UnknownAccount);

    const std::string token = Crypto::ToHex(Random::CryptoBytes(TokenBytes));
    const Store::Pass pass{*uid, call.now + call.tuning.tokenLife};
    call.store.AddToken(token, pass);
    call.store.DeleteTokensExpiredBefore(call.now - call.tuning.expiredTokenKept, TokensDeletedPerSignIn);
    return DescribeToken(call, token, pass);
}

AuthResponseModel Login(Call& call, Account&)
{
    // Gives back the same token with its old expiry; Auth is what issues a new one.
    return DescribeToken(call, call.request.accessToken, CheckToken(call));
}

ResponseModel Register(Call& call)
{
    OpenAccount(call, call.Body<RegisterRequestModel>());
    return {};
}

TransferCodeResponseModel GetAccountTransferCode(Call& call, Account& account)
{
    TransferCodeResponseModel answer;
    answer.secretCode = MakeCode(TransferCodeLength);
    call.store.SetTransferCode(Normalised(answer.secretCode), {account.uid, call.now + call.tuning.transferCodeLife});
    return answer;
}

TransferCodeResponseModel AccountTransfer(Call& call)
{
    const auto request = call.Body<TransferRequestModel>();
    Require(!request.id.empty(), Refusal::BadRequest);
    const std::optional<Store::Pass> pass = call.store.FindTransferCode(Normalised(request.secretCode));
    // An unknown code and an expired one get the same refusal. The check after it passes when the
    // new id is free or already opens this very account.
    Require(pass && call.now < pass->expiresAt, Refusal::BadTransferCode);
    // Taking the id from another account would leave that one with no way in.
    Require(call.store.FindUidBySignIn(request.id).value_or(pass->uid) == pass->uid, Refusal::AccountExists);

    call.store.MoveAccount(pass->uid, request.id);
    return {};
}

} // namespace ox::server
