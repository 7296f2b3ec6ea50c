#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ox
{

/// Writes a key's text through a format into the label on its node. A label that shows just the text needs only its
/// own `key`.
class LocalizedText : public Component
{
public:
    std::string key;
    /// "{0}" stands for the key's text.
    std::string format = "{0}";

    void Apply();

    void Bind(Binder& bind) override;

protected:
    void OnEnable() override { Apply(); }
};

} // namespace ox
