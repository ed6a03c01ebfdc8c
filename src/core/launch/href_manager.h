// Opens the links of the `LinkText` on its object: the consent panel's.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;
};

class HrefManager : public Component {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    // Opens the first link of that name, if there is one.
    void OnHrefClick(const std::string& name);

private:
    void OnEnable() override;
    void OnDisable() override;
};
