/*
 * Runs the game frame by frame from a script of timed input, without a window of its own. The
 * constructor installs the preferences and random source, creates the engine, registers the
 * content and boots the start scene. Each Step then feeds the due events, lets the optional
 * autoplayer act and advances the engine by one fixed frame.
 */
#include "content/Player.h"

#include "content/GameContent.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/Sdk.h"

namespace {

eng::PrefsStore MakeStore(const std::filesystem::path& file) {
    return file.empty() ? eng::PrefsStore() : eng::PrefsStore(file);
}

void FeedInput(const eng::ScriptEvent& ev) {
    switch (ev.kind) {
        case eng::ScriptEvent::Kind::Down: eng::Input().PointerDown(ev.x, ev.y); break;
        case eng::ScriptEvent::Kind::Move: eng::Input().PointerMove(ev.x, ev.y); break;
        case eng::ScriptEvent::Kind::Up: eng::Input().PointerUp(ev.x, ev.y); break;
        case eng::ScriptEvent::Kind::Key: eng::Input().KeyPress(ev.key); break;
        default: break;
    }
}

}  // namespace

HeadlessPlayer::HeadlessPlayer(PlayerOptions options)
    : _options(std::move(options)), _store(MakeStore(_options.prefsFile)), _random(_options.seed) {
    // The store and random source are installed before the engine exists, so that booting already
    // finds them.
    eng::SetPrefs(&_store);
    eng::SetCurrentRandom(&_random);
    eng::Sdk::Instance().Reset();
    _engine = std::make_unique<eng::Engine>();
    _engine->time().frameStep = 1.0f / _options.fps;
    // Subscribed before Boot, so that the start scene's loading is reported too.
    _engine->sceneLoaded.Add(this, [this](eng::Scene* scene, eng::LoadSceneMode) {
        Notice("scene loaded \"" + scene->name + "\"");
    });
    RegisterGameContent();
    if (_options.autoplay) _autoPlayer = std::make_unique<AutoPlayer>(_options.seed);
    _engine->Boot(_options.startScene);
}

HeadlessPlayer::~HeadlessPlayer() {
    // The engine goes first, while the preferences and random source are still installed for
    // anything its teardown runs. The globals are then cleared because they point to members about
    // to be destroyed.
    _engine.reset();
    eng::SetCurrentRandom(nullptr);
    eng::SetPrefs(nullptr);
}

void HeadlessPlayer::Notice(const std::string& text) const {
    if (_options.notice) _options.notice(text);
}

bool HeadlessPlayer::FeedUpTo(double frameTime) {
    const auto& script = _options.script;
    // Events are taken strictly in script order, so one listed after a later event waits for it.
    // The small tolerance keeps rounding in the summed frame times from delaying an event by a
    // frame.
    while (_nextEvent < script.size() && script[_nextEvent].time <= frameTime + 1e-9) {
        const eng::ScriptEvent& ev = script[_nextEvent++];
        switch (ev.kind) {
            case eng::ScriptEvent::Kind::Background:
                Notice("application pause");
                _engine->SendApplicationPause(true);
                break;
            case eng::ScriptEvent::Kind::Foreground:
                Notice("application resume");
                _engine->SendApplicationPause(false);
                break;
            case eng::ScriptEvent::Kind::Quit: return false;
            default: FeedInput(ev); break;
        }
    }
    return true;
}

bool HeadlessPlayer::Step() {
    if (_quit || _framesRun >= _options.frames) return false;
    // This is the time the coming frame reaches: with the clock at 0.10 and a step of 0.02, an
    // event at 0.115 is fed now.
    double frameTime = _engine->time().unscaledTime + _engine->time().frameStep;
    if (!FeedUpTo(frameTime)) {
        // Moving the count to the limit makes every further call return false after a scripted
        // quit.
        _framesRun = _options.frames;
        return false;
    }
    if (_autoPlayer) _autoPlayer->Act(*_engine);
    _engine->Step();
    ++_framesRun;
    return true;
}

void HeadlessPlayer::Quit() {
    // A repeated call does nothing, so the engine gets the quit message at most once.
    if (_quit) return;
    _quit = true;
    Notice("application quit");
    _engine->SendApplicationQuit();
}

std::int64_t RunPlayer(const PlayerOptions& options) {
    HeadlessPlayer player(options);
    while (player.Step()) {
    }
    player.Quit();
    return player.FramesRun();
}
