#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace ox
{

/// Makes its node known under a key, unless a living node has that key.
class ObjectSelector : public Component
{
public:
    std::string key;

    /// Null when there is none.
    static Node* Get(const std::string& key);

    void Bind(Binder& bind) override;

private:
    void Awake() override;
};

} // namespace ox
