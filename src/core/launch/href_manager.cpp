/*
 * Listens for taps only while enabled, and looks the tapped name up in `hyperLinkDetails`.
 */
#include "core/launch/href_manager.h"

#include "platform/base/log.h"
#include "platform/services/web/web.h"
#include "platform/ui/link_text.h"

void HrefManager::OnHrefClick(const std::string& name) {
    Log::Debug("Click on the {}", name);
    const auto link = std::ranges::find(hyperLinkDetails, name, &HyperLinkDetails::hyperlinkName);
    if (link != hyperLinkDetails.end()) Web::OpenLink(link->hyperlinkURL);
}

void HrefManager::OnEnable() { Get<LinkText>()->OnLinkTapped.Add(*this, &HrefManager::OnHrefClick); }

// Pairs with `OnEnable`, which adds the handler anew each time the object is switched on.
void HrefManager::OnDisable() { Get<LinkText>()->OnLinkTapped.RemoveAll(*this); }
