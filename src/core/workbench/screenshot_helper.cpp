#include "core/workbench/screenshot_helper.h"

#include "core/workbench/transform_extensions.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/png.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"

namespace {

constexpr const char* FolderName = "Screenshots";
constexpr size_t LongestStem = 100;

constexpr IVec2 PictureSize{1024, 1024};
constexpr float FieldOfView = 60;
constexpr float NearClip = 0.03f;
constexpr float FarClip = 400;
// From the subject's front, a little to its right and above it.
constexpr Vec3 ViewAngles{15, 210, 0};
// Easy to key out.
constexpr Color Cyan{0, 1, 1};

// An object's name may be anything. With no dots and no slashes left, it cannot lead out of the folder.
std::string FileStem(const Object& object) {
    const auto isUnsafe = [](unsigned char letter) { return !std::isalnum(letter) && letter != ' '; };
    std::string stem = object.Name().substr(0, LongestStem);
    std::ranges::replace_if(stem, isUnsafe, '_');
    return stem.empty() ? "_" : stem;
}

// On a hidden object, so that it takes no part in the frame's own picture.
Camera& AddCameraFor(Object& subject) {
    auto& camera = AddHiddenObject("ScreenShotCam").SetLocalEuler(ViewAngles).Add<Camera>();
    camera.Subject = subject;
    camera.FieldOfView = FieldOfView;
    camera.NearClip = NearClip;
    camera.FarClip = FarClip;
    camera.Behind = Backdrop::Color;
    camera.Background = Cyan;
    camera.OwnSky = StudioLight(camera);
    camera.DrawStill(PictureSize);
    return camera;
}

// The box that is framed always holds the world's origin, so the subject stands there for the moment.
Bitmap Photograph(Object& subject) {
    const Pose home = subject.LocalPose();
    subject.SetWorldPose({});
    Camera& camera = AddCameraFor(subject);
    FitIntoView(camera, TransformExtensions::EncapsulateBounds(subject));
    Bitmap picture = Graphics::Instance->Photograph(camera);
    Destroy(camera.Self());
    subject.SetLocalPose(home);
    return picture;
}

}  // namespace

void ScreenShotHelper::TakeScreenshot() {
    if (!Graphics::Instance) return Log::Warning("no screenshot was taken: this run draws nothing");
    const std::filesystem::path folder = Device::DataFolder() / FolderName;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) return Log::Warning("cannot make {}: {}", folder.string(), failure.message());

    Object& whole = *currentGameObject;
    std::map<std::string, int> uses;
    for (Object* subject : isMultipleObject ? whole.Children() : std::vector{&whole}) {
        // Children often share a name. No stem has a hyphen, so a numbered name is nobody else's.
        const std::string stem = FileStem(*subject);
        const int use = ++uses[stem];
        Shoot(*subject, folder / (use == 1 ? stem + ".png" : fmt::format("{}-{}.png", stem, use)));
    }
}

void ScreenShotHelper::Shoot(Object& subject, const std::filesystem::path& file) {
    lastScreenshot = std::make_shared<Texture>(Photograph(subject));
    if (testImage) testImage->SetSprite(lastScreenshot);
    if (SavePng(lastScreenshot->Picture(), file)) ScreenShotPath = file;
}
