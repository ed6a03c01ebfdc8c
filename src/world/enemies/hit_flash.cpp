/*
 * Sends one short flash to each active model in an object's tree.
 */
#include "world/enemies/hit_flash.h"

#include "platform/render/model.h"
#include "platform/scene/object.h"

void hit_flash::Show(Object& body) {
    for (const Ref<Model>& model : body.GetAllInTree<Model>(Search::Active)) model->Flash(Colour, Seconds);
}
