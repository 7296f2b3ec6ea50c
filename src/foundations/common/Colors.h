/*
 * Builds each colour at compile time, so a constant here can initialise another without concern
 * for the order in which source files start up. Channels are written either as floats from 0 to 1
 * or as one packed number for `Color::Hex`. The two functions at the end start from `white` and
 * change only its opacity, `Alpha32` by way of `Alpha`.
 */
#pragma once

#include "engine/core/Color.h"

/// The named colours that screens and battle share.
namespace ox::Colors
{

inline constexpr Color white{1, 1, 1};
inline constexpr Color yellow = Color::Hex(0xffeb04);
inline constexpr Color black{0, 0, 0};
// Black at zero opacity, whereas `transparent` is white at zero opacity. Neither shows, but a fade
// from one or the other to a solid colour passes through different tints, so they are not
// interchangeable.
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color cyan{0, 1, 1};
inline constexpr Color gray{0.5f, 0.5f, 0.5f};
// The same value as `gray` under the other spelling; a change to one must be made to both.
inline constexpr Color grey{0.5f, 0.5f, 0.5f};
inline constexpr Color magenta{1, 0, 1};
inline constexpr Color red{1, 0, 0};
inline constexpr Color orange{1, 0.5f, 0};
// Equal to `cyan`, so the two cannot be told apart.
inline constexpr Color skyblue{0, 1, 1};
inline constexpr Color navy{0, 0, 0.52f};
inline constexpr Color purple{0.5f, 0, 1};
inline constexpr Color silver{0.75f, 0.75f, 0.75f};
inline constexpr Color gold{1, 0.85f, 0};
inline constexpr Color allChat = Color::Hex(0xc4fff9);
inline constexpr Color friendChat = Color::Hex(0xffcc00);
inline constexpr Color guildChat = Color::Hex(0x87ff4c);
inline constexpr Color partyChat = Color::Hex(0x786ef9);
inline constexpr Color whisperChat = Color::Hex(0xfe60ea);
// The number in these grey names is the channel in decimal, not a percentage: 0x32 is 50 and 0xa0
// is 160.
inline constexpr Color gray50 = Color::Hex(0x323232);
inline constexpr Color gray64 = Color::Hex(0x404040);
inline constexpr Color gray160 = Color::Hex(0xa0a0a0);
inline constexpr Color gray96 = Color::Hex(0x606060);
inline constexpr Color gray128 = Color::Hex(0x808080);
inline constexpr Color normalBorder = Color::Hex(0xadadad);
inline constexpr Color questBorder = Color::Hex(0xadad00);
inline constexpr Color epicQuestBorder = Color::Hex(0xa537a7);
inline constexpr Color transparent{1, 1, 1, 0};
inline constexpr Color halfTransparent{1, 1, 1, 0.5f};
inline constexpr Color availableLevel = Color::Hex(0xb69170);
inline constexpr Color limitedLevel = Color::Hex(0xff4466);
inline constexpr Color title{1, 0.81f, 0.254f};
// Sets the opacity to a half as well, which `gray` does not.
inline constexpr Color half{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr Color questName{0.431f, 0.231f, 0.168f};
inline constexpr Color insuffcient = Color::Hex(0xff4949);
inline constexpr Color itemEffect = Color::Hex(0xfec400);
inline constexpr Color sayPositive = Color::Hex(0x3232ff);
inline constexpr Color sayNegative = Color::Hex(0xff3232);
inline constexpr Color normalDamaged{1, 0, 0};
inline constexpr Color iceDamaged{0, 0.608f, 1};
inline constexpr Color fireDamaged{1, 0.494f, 0};
inline constexpr Color corrosionDamaged{0, 1, 0.251f};
inline constexpr Color virusDamaged{1, 0.459f, 0.816f};
inline constexpr Color poisonDamaged{0.561f, 0.271f, 1};
inline constexpr Color textHighlight{1, 0.55f, 0};
inline constexpr Color negativeInputFieldBack{1, 0.64f, 0.64f};
inline constexpr Color buffed{0.3f, 1, 0.3f};
inline constexpr Color nerfed{1, 0.35f, 0.35f};
inline constexpr Color warningOrange = Color::Hex(0xffb848);
inline constexpr Color warningRed = Color::Hex(0xff3838);

/// White with an opacity from 0 to 1.
constexpr Color Alpha(float opacity)
{
    return white.WithAlpha(opacity);
}

/// White with an opacity from 0 to 255.
constexpr Color Alpha32(std::uint8_t opacity)
{
    // The float divisor keeps this from being an integer division, which would give 0 for
    // everything below 255. An opacity of 51 becomes 0.2.
    return Alpha(opacity / 255.0f);
}

} // namespace ox::Colors
