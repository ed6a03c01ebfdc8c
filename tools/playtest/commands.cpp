/*
 * Runs one line of text as a command and answers in JSON. The first word picks an entry from a
 * table, whose function takes its own arguments from what follows, acts through the driver or the
 * game's globals, and builds the answer. Arguments are read in full before anything is acted on,
 * so a malformed command has no effect. Mistakes travel as `BadCommand`: `Run` puts the command's
 * usage in front, and `Answer` turns the message into an error object.
 */
#include "playtest/commands.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/base/time.h"
#include "platform/render/png.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "playtest/arguments.h"
#include "playtest/driver.h"

namespace {

using Json = nlohmann::ordered_json;

// A float's noise in the last places would only make the answers hard to read.
double Rounded(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }

Json ToJson(Vec3 point) { return {Rounded(point.x), Rounded(point.y), Rounded(point.z)}; }

Json Done() { return {{"ok", true}}; }

Json StoredValue(std::string_view key) {
    const auto value = Settings::Get(key);
    // A key with no stored value answers null, which is what an empty `Json` is; otherwise the
    // value keeps its own type.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json State(Driver& driver, Arguments& arguments) {
    arguments.End();
    Json state{{"scene", Scenes::CurrentName()},
               {"frame", Time::Frame()},
               {"timeScale", Rounded(Time::Scale())},
               {"errors", driver.ErrorCount()},
               {"objects", ObjectCount()}};
    // Without a hero these fields are left out, so a reader of the answer must not count on them.
    if (const auto hero = FindHero()) {
        state["form"] = hero->form;
        state["hero"] = ToJson(hero->position);
        state["cameraYaw"] = Rounded(hero->cameraYaw);
        state["health"] = hero->health;
    }
    return state;
}

Json Step(Driver& driver, Arguments& arguments) {
    const int frames = Arguments::Parse<int>(arguments.Word());
    arguments.End();
    if (frames < 0) throw BadCommand("time does not run backwards");
    driver.Step(frames);
    // The arguments are used up by now, so the `End` inside `State` passes. A step of 0 frames
    // therefore answers just as `state` does.
    return State(driver, arguments);
}

Json MoveFinger(Driver& driver, Arguments& arguments) {
    static const std::map<std::string_view, TouchPhase> phases{
        {"down", TouchPhase::Down}, {"move", TouchPhase::Move}, {"up", TouchPhase::Up}};
    const int finger = Arguments::Parse<int>(arguments.Word());
    const auto phase = phases.find(arguments.Word());
    if (phase == phases.end()) throw BadCommand("a finger goes down, moves or goes up");
    const float x = Arguments::Parse<float>(arguments.Word());
    const float y = Arguments::Parse<float>(arguments.Word());
    arguments.End();
    driver.Touch(finger, phase->second, {x, y});
    return Done();
}

Json PressKey(Driver& driver, Arguments& arguments) {
    // Taken from the right because the key's name may hold blanks: "A B down" gives "down" here
    // and leaves "A B" for `Rest`.
    const std::string_view way = arguments.LastWord();
    if (way != "down" && way != "up") throw BadCommand("a key goes down or up");
    const auto key = KeyCode::Named(arguments.Rest());
    if (!key) throw BadCommand("no key has that name");
    driver.Key(*key, way == "down");
    return Done();
}

Json ListWidgets(Driver& driver, Arguments& arguments) {
    arguments.End();
    // Made an array from the start, so that no widgets give `[]` and not null.
    Json widgets = Json::array();
    for (const Driver::SeenWidget& widget : driver.SeenWidgets()) {
        widgets.push_back({{"path", widget.path},
                           {"text", widget.text},
                           {"x", std::lround(widget.center.x)},
                           {"y", std::lround(widget.center.y)},
                           {"w", std::lround(widget.size.x)},
                           {"h", std::lround(widget.size.y)},
                           {"touchable", widget.touchable}});
    }
    return {{"widgets", widgets}};
}

Json Find(Driver&, Arguments& arguments) {
    Json objects = Json::array();
    for (const Ref<Object>& object : FindAllWithTag(arguments.Rest())) {
        objects.push_back({{"path", object->Path()}, {"position", ToJson(object->Position())}});
    }
    return {{"objects", objects}};
}

Json Events(Driver& driver, Arguments& arguments) {
    arguments.End();
    return {{"events", driver.TakeEvents()}};
}

Json Get(Driver&, Arguments& arguments) { return StoredValue(arguments.Rest()); }

Json Set(Driver&, Arguments& arguments) {
    // The number comes off the right end first; whatever is left is the key, blanks included.
    const int value = Arguments::Parse<int>(arguments.LastWord());
    const std::string_view key = arguments.Rest();
    Settings::SetInt(key, value);
    // Reads the setting back, so that the answer shows what is stored and not merely what was
    // asked for.
    return StoredValue(key);
}

Json Shoot(Driver& driver, Arguments& arguments) {
    const std::string file(arguments.Rest());
    const Driver::Shot shot = driver.Draw();
    if (!SavePng(shot.picture, file)) throw BadCommand("cannot write " + file);
    return {{"triangles", shot.stats.triangles}, {"drawCalls", shot.stats.drawCalls}};
}

// The first word of `usage` is also the name that the command is found by, so a change to that
// word renames the command.
struct Command {
    std::string_view usage;
    Json (*run)(Driver&, Arguments&);
};

constexpr Command Commands[] = {
    {"step N", Step},
    {"state", State},
    {"touch ID down|move|up X Y", MoveFinger},
    {"key NAME down|up", PressKey},
    {"widgets", ListWidgets},
    {"find TAG", Find},
    {"events", Events},
    {"get KEY", Get},
    {"set KEY INT", Set},
    {"shot FILE", Shoot},
};

Json Run(Driver& driver, Arguments arguments) {
    // An empty line fails here, outside the `try`, so its message has no usage in front.
    const std::string_view name = arguments.Word();
    for (const Command& command : Commands) {
        if (Arguments(command.usage).Word() != name) continue;
        try {
            return command.run(driver, arguments);
        } catch (const BadCommand& mistake) {
            // A bare "step" ends up as "step N: a word is missing".
            throw BadCommand(std::string(command.usage) + ": " + mistake.what());
        }
    }
    throw BadCommand("there is no command \"" + std::string(name) + "\"");
}

}  // namespace

// Only `BadCommand` becomes an answer; other exceptions pass through to the caller.
std::string Answer(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = Run(driver, Arguments(line));
    } catch (const BadCommand& mistake) {
        answer = {{"error", mistake.what()}};
    }
    // Without indentation the dump is a single line, and line breaks within strings are escaped.
    // Bytes that are not UTF-8 are replaced: by default `dump` throws on them, and an error may
    // quote them straight from the command.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
