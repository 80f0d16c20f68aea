#include "content/Player.h"

#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Sdk.h"

namespace {

class ScriptFeeder {
public:
    ScriptFeeder(const PlayerOptions& o, eng::Engine& e) : _o(o), _e(e) {}

    // Applies every event due by the frame about to run; false once a quit is due.
    bool FeedUpTo(double frameTime) {
        const auto& script = _o.script;
        while (_next < script.size() && script[_next].time <= frameTime + 1e-9) {
            const eng::ScriptEvent& ev = script[_next++];
            switch (ev.kind) {
                case eng::ScriptEvent::Kind::Background:
                    Notice("application pause");
                    _e.SendApplicationPause(true);
                    break;
                case eng::ScriptEvent::Kind::Foreground:
                    Notice("application resume");
                    _e.SendApplicationPause(false);
                    break;
                case eng::ScriptEvent::Kind::Quit: return false;
                default: FeedInput(ev); break;
            }
        }
        return true;
    }

private:
    void Notice(const std::string& text) const {
        if (_o.notice) _o.notice(text);
    }
    static void FeedInput(const eng::ScriptEvent& ev) {
        switch (ev.kind) {
            case eng::ScriptEvent::Kind::Down: eng::Input().PointerDown(ev.x, ev.y); break;
            case eng::ScriptEvent::Kind::Move: eng::Input().PointerMove(ev.x, ev.y); break;
            case eng::ScriptEvent::Kind::Up: eng::Input().PointerUp(ev.x, ev.y); break;
            case eng::ScriptEvent::Kind::Key: eng::Input().KeyPress(ev.key); break;
            default: break;
        }
    }

    const PlayerOptions& _o;
    eng::Engine& _e;
    std::size_t _next = 0;
};

}  // namespace

int RunPlayer(const PlayerOptions& options) {
    eng::PrefsStore store = options.prefsFile.empty() ? eng::PrefsStore() : eng::PrefsStore(options.prefsFile);
    eng::SetPrefs(&store);
    eng::Random random(options.seed);
    eng::SetCurrentRandom(&random);
    eng::Sdk::Instance().Reset();

    int framesRun = 0;
    {
        eng::Engine engine;
        engine.time().frameStep = 1.0f / options.fps;
        int token = 0;
        engine.sceneLoaded.Add(&token, [&](eng::Scene* scene, eng::LoadSceneMode) {
            if (options.notice) options.notice("scene loaded \"" + scene->name + "\"");
        });
        RegisterGameContent();
        engine.Boot(options.startScene);

        ScriptFeeder feeder(options, engine);
        for (; framesRun < options.frames; ++framesRun) {
            double frameTime = engine.time().unscaledTime + engine.time().frameStep;
            if (!feeder.FeedUpTo(frameTime)) break;
            engine.Step();
        }
        if (options.notice) options.notice("application quit");
        engine.SendApplicationQuit();
    }
    eng::SetCurrentRandom(nullptr);
    eng::SetPrefs(nullptr);
    return framesRun;
}
