#include "frontend/shop/shop_item.h"

#include "platform/base/log.h"

namespace KVShop {

void ShopItem::LogItemDetails() const { Log::Debug("{} bought : {}", itemName, isBought ? "True" : "False"); }

}  // namespace KVShop
