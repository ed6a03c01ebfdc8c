/*
 * Makes the newest holder the recorded one, destroys the one before it and logs the record as
 * JSON.
 */
#include "core/remote/data_manager.h"

#include "platform/base/log.h"
#include "platform/scene/spawn.h"

void DataManager::OnCreate() {
    if (Instance) Destroy(*Instance);
    Instance = this;
    KeepAcrossScenes(Self());
    Log::Debug("{}", _ServerGameData.ToJson());
}
