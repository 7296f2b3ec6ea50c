#include "account/wire/ResponseModel.h"

#include "engine/graphics/Text.h"
#include "foundations/common/text/Localizer.h"

#include <algorithm>
#include <cctype>

namespace ox
{
namespace
{

bool LooksLikeKey(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

} // namespace

std::string ResponseModel::msg_() const
{
    return L(msg);
}

std::string ResponseModel::failureText() const
{
    if (mayHaveGoneThrough)
        return L("DealMayHaveGoneThrough");
    if (std::string text = msg_(); text != msg)
        return text;
    return LooksLikeKey(msg) ? L("CanNotConnectServer") : Text::Literal(msg);
}

std::string ResponseModel::failureText(const std::string& heading) const
{
    // The heading says what failed, and that is not known; only a reason of this build's own is worth adding.
    if (mayHaveGoneThrough)
        return msg.empty() || msg_() == msg ? failureText() : failureText() + "\n\n<size=24>" + msg_() + "</size>";
    if (code == ResponseCode::DoneBefore)
        return failureText();
    return heading + "\n\n<size=24>" + failureText() + "</size>";
}

} // namespace ox
