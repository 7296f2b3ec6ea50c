#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace ox
{

/// Answers the link of the partner's event page by opening that page with the player's token, encrypted under the
/// setting "deepLinkKey". It outlives its scene.
class DeepLinkManager : public Component
{
public:
    static inline Ref<DeepLinkManager> Instance;

    /// Does nothing for any other link, without a token, or unless the key has 16 bytes.
    void OnDeepLinkURLOpened(std::string_view deepLinkUrl);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace ox
