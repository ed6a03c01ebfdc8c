#include "app/scene_list.h"

#include "content/scenes/sample/sample_scene.h"

SceneList GameScenes() { return {{{"Sample"}, BuildSampleScene}}; }
