"""The sound effects. What is heard all the time is short and quiet; what is rare may shine."""

from functools import partial

from synth import bass, bell, bubble, coin, glide, in_room, keys, marimba, mix, pad, pitch, puff, run, swish

COMBO_LADDER = "C5 D5 F5 G5 A5 C6 D6 F6 G6 A6".split()


def button():
    return mix((0, 1, bubble(pitch("C6"), 0.018)), (0, 0.45, marimba(pitch("F5"), 0.025)))


def drop():
    return mix((0, 1, glide(pitch("A5"), pitch("C4"), 0.04, 0.045)), (0, 0.12, swish(0.12, 900, 2200, seed=2)))


def wall_contact():
    thud = glide(pitch("F4"), pitch("F3"), 0.018, 0.05, wobble=0.05)
    return mix((0, 1, thud), (0, 0.2, puff(0.008, 250, 1100, seed=4)))


def ball_contact():
    return glide(pitch("F3"), pitch("F4"), 0.016, 0.04, wobble=0.07)


def merge(low, high, seed):
    """A plump pop, a smaller one after it, and a drop of light."""
    return in_room(
        mix(
            (0, 1, bubble(pitch(low), 0.04)),
            (0, 0.45, glide(pitch(low) * 0.75, pitch(low) / 2, 0.02, 0.04)),
            (0, 0.16, puff(0.012, 1200, 4500, seed)),
            (0.055, 0.7, bubble(pitch(high), 0.04)),
            (0.07, 0.14, bell(pitch(high) * 2, 0.07)),
        ),
        seconds=0.4,
    )


def combo(step):
    """Three rising notes, one rung higher and a little brighter with each combo."""
    notes = COMBO_LADDER[step : step + 3]
    return in_room(
        mix(
            (0, 1, run(marimba, " ".join(notes), 0.06, ring=0.09)),
            (0.12, 0.3 + 0.05 * step, bell(pitch(notes[-1]), 0.14)),
            (0.12, 0.06 * step, keys(pitch(notes[-1]) / 2, 0.14)),
        ),
        amount=0.18,
    )


def coin_ball():
    return in_room(mix((0, 0.8, run(coin, "A5 C6", 0.06)), (0.12, 1, run(bell, "F6 A6", 0.02, ring=0.12))))


def eliminate_prop():
    sparks = run(bell, "F5 C6 F6 A6", 0.055, ring=0.09)
    return in_room(mix((0, 0.9, swish(0.32, 600, 3200, seed=7)), (0.08, 0.6, sparks)))


def vibrate_prop():
    return mix(*[(0.09 * i, 0.85**i, glide(pitch("F3"), pitch("C4"), 0.02, 0.05, wobble=0.14)) for i in range(5)])


def rain_ball():
    drops = run(bubble, "F5 A5 G5 C6 A5 D6 F6", 0.05, ring=0.03)
    return in_room(mix((0, 1, drops), (0.3, 0.4, bell(pitch("F6"), 0.14))), amount=0.22)


def bomb_ball():
    return in_room(
        mix(
            (0, 1, glide(pitch("F4"), pitch("F2"), 0.045, 0.12)),
            (0, 0.9, puff(0.08, 140, 1100, seed=9)),
            (0.05, 0.2, swish(0.4, 2200, 4200, seed=10)),
            (0.12, 0.3, run(bubble, "C5 F5", 0.08)),
        )
    )


def open_box():
    return in_room(
        mix(
            (0, 1, bubble(pitch("F4"), 0.05)),
            (0, 0.3, swish(0.35, 900, 4000, seed=12)),
            (0.08, 0.5, run(bell, "F5 G5 A5 C6 D6 F6", 0.045, ring=0.14)),
        ),
        amount=0.2,
    )


def fanfare(call, step, chord, glitter):
    """A call on the marimba that lands on a glittering chord."""
    landing = step * len(call.split())
    return in_room(
        mix(
            (0, 0.8, run(marimba, call, step, ring=0.1)),
            (landing, 0.45, run(keys, chord, 0.012, ring=0.3)),
            (landing, 0.2, run(pad, chord, 0, seconds=0.9)),
            (landing, 0.4, bass(pitch("F3"), 0.22)),
            (landing, 0.45, run(bell, glitter, 0.07, ring=0.17)),
        ),
        amount=0.2,
    )


def flying_coins():
    return in_room(run(coin, "F6 A6 G6 C7 A6 D7 C7 F7", 0.06, ring=0.04), seconds=0.35)


def flying_money():
    rustle = [(0.055 * i, 0.8, puff(0.016, 1500, 5000, seed=20 + i, attack=0.008)) for i in range(6)]
    return in_room(mix(*rustle, (0.25, 0.6, run(coin, "C6 F6 A6", 0.06, ring=0.07))), seconds=0.35)


# File name: (recipe, loudness of its loudest tenth of a second in dB below full scale).
EFFECTS = {
    "button": (button, -23),
    "drop": (drop, -22),
    "colliderWall": (wall_contact, -24),
    "colliderBall": (ball_contact, -26),
    "eliminate_0": (partial(merge, "F5", "C6", 5), -18),
    "eliminate_1": (partial(merge, "D5", "A5", 6), -18),
    "prop_coinBall": (coin_ball, -20),
    "prop_eliminate": (eliminate_prop, -19),
    "prop_vibrate": (vibrate_prop, -19),
    "prop_rainball": (rain_ball, -19),
    "prop_bombball": (bomb_ball, -16),
    "openBox": (open_box, -18),
    "Congratulations": (partial(fanfare, "C5 F5 A5", 0.09, "F4 A4 C5 F5", "C6 F6 A6"), -17),
    "level_win": (partial(fanfare, "F4 A4 C5 F5 D5 E5", 0.11, "F4 A4 C5 F5", "F6 C6 F6 A6 C7"), -17),
    "CoinFly": (flying_coins, -22),
    "MoneyFly": (flying_money, -22),
    **{f"Sfx_Combo_{step + 1}": (partial(combo, step), -20) for step in range(8)},
}
