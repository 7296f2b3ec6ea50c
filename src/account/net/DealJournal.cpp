#include "account/net/DealJournal.h"

#include "account/player/ZorvPrefs.h"
#include "engine/core/DateTime.h"
#include "engine/core/JsonRecord.h"
#include "engine/platform/BuildSettings.h"

#include <algorithm>

namespace ox::DealJournal
{
namespace
{

constexpr const char* JournalKey = "OpenDeals";
/// When the build's settings name no life for the server's keys.
constexpr float DefaultKeyLifeHours = 24;

struct Journal
{
    std::vector<OpenDeal> deals;
    OX_JSON_FIELDS(deals)
};

/// The account that is signed in keeps the journal among its own keys, so that it goes when the account is deleted.
/// One that has signed out is reached by its full key.
bool IsCurrent(const std::string& account)
{
    return account == ZorvPrefs::keyPrefix();
}

Journal Load(const std::string& account)
{
    const std::string text =
        IsCurrent(account) ? ZorvPrefs::GetString(JournalKey) : ZorvPrefs::GetString(account + JournalKey, "", false);
    return FromJson<Journal>(text).value_or(Journal());
}

/// A deal opened is on disk before its request leaves. One struck off goes with the frame's write, so that it lands
/// together with what its outcome changed, such as the run saved as revived.
void Store(const std::string& account, const Journal& journal, bool atOnce)
{
    std::string text = journal.deals.empty() ? "" : ToJson(journal);
    if (IsCurrent(account) && text.empty())
        ZorvPrefs::DeleteKey(JournalKey);
    else if (IsCurrent(account))
        ZorvPrefs::SetString(JournalKey, std::move(text));
    else if (text.empty())
        ZorvPrefs::DeleteKey(account + JournalKey, false);
    else
        ZorvPrefs::SetString(account + JournalKey, std::move(text), false);
    if (atOnce)
        ZorvPrefs::Save();
}

} // namespace

std::int64_t KeyLifeMilliseconds()
{
    const Json& setting = BuildSettings::Get("dealKeyHours");
    const float hours = setting.isNull() ? DefaultKeyLifeHours : setting.AsFloat();
    return static_cast<std::int64_t>(hours * 3'600'000);
}

std::vector<OpenDeal> Read(const std::string& account)
{
    return Load(account).deals;
}

std::optional<std::string> KeyOf(const std::string& account, std::string_view verb, std::string_view uri,
                                 std::string_view json, std::string_view context)
{
    for (const OpenDeal& deal : Load(account).deals)
        if (deal.IsFor(verb, uri, json, context))
            return deal.key;
    return std::nullopt;
}

void Open(const std::string& account, OpenDeal deal)
{
    Journal journal = Load(account);
    if (std::ranges::any_of(journal.deals, [&](const OpenDeal& open) { return open.key == deal.key; }))
        return;
    if (deal.madeAt == 0)
        deal.madeAt = DateTime::Now().milliseconds;
    journal.deals.push_back(std::move(deal));
    Store(account, journal, true);
}

void Close(const std::string& account, const std::string& key)
{
    Journal journal = Load(account);
    if (std::erase_if(journal.deals, [&](const OpenDeal& deal) { return deal.key == key; }) > 0)
        Store(account, journal, false);
}

} // namespace ox::DealJournal
