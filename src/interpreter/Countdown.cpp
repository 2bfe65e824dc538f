/*
 * Keeps the CASOVAC countdown in the game state and mirrors its seconds in the screen's label.
 * startCountdown arms it, and advanceCountdown is called once per timer tick and reports when the
 * target location is due. stopCountdown clears both the record and the label.
 */
#include "interpreter/Countdown.h"

#include "engine/Game.h"
#include "interpreter/Attributes.h"
#include "script/Text.h"
#include "state/WrappingMath.h"

#include <string>

namespace {

constexpr int kTicksPerSecond = 10;

void showSeconds(Game& game) {
    const Countdown& countdown = game.state.countdown;
    game.screen.countdownText = countdown.visible ? std::to_string(countdown.secondsLeft) : std::string();
}

} // namespace

void startCountdown(Game& game, const Params& params) {
    Countdown& countdown = game.state.countdown;
    // Only running is forced; CAS, ODKAZ or VYPISUJ left out keep the values the record already
    // holds.
    countdown.running = true;
    for (const Param& p : params) {
        if (p.name == "VYPISUJ") {
            // Compared upper-cased; values other than ANO and NE leave visibility as it was.
            const std::string answer = upperCp1250(p.value);
            if (answer == "ANO") countdown.visible = true;
            if (answer == "NE") countdown.visible = false;
        } else if (p.name == "CAS") {
            countdown.secondsLeft = toNumber(p.value);
        } else if (p.name == "ODKAZ") {
            countdown.target = toNumber(p.value);
        }
    }
    if (countdown.visible) showSeconds(game);
}

void stopCountdown(Game& game) {
    game.state.countdown = Countdown{};
    game.screen.countdownText.clear();
}

bool advanceCountdown(Game& game) {
    Countdown& countdown = game.state.countdown;
    if (!countdown.running) return false;
    if (!countdown.expired && ++countdown.ticks >= kTicksPerSecond) {
        // Restarting at 1 rather than 0 is why later seconds take nine ticks.
        countdown.ticks = 1;
        countdown.secondsLeft = wrapping::sub(countdown.secondsLeft, 1);
        showSeconds(game);
        countdown.expired = countdown.secondsLeft <= 0;
    }
    // Once expired, it stops counting and answers true on every tick until stopCountdown clears
    // the record.
    return countdown.expired && !game.interpreter.runActive;
}
