#!/usr/bin/python3
"""How the window's play reads the screen, tried on the driver's pictures, in both layouts. On the new player's way
into the sink, the curtain between rooms is seen on every frame that draws it, closing, closed, loading and opening,
and not once it has gone, while the room's hand bobs and its bubbles rise. In the bedroom, the hand on her head that
asks for the tickle is found on the whole screen where it is, its finger anywhere in its bob, and nowhere once it is
gone; walking with her, it is tapped where it was last seen, not where it would be had she walked on; and carrying a
thing to another spot than the driver's hand did, the thing is taken where it lies and carried where the hand goes,
but not for a hand that carries from elsewhere.

    screen_reading_test.py BUILD_BIN
"""

import sys
import tempfile
from pathlib import Path

import numpy

import screen_reading
from screen_reading import (CURTAIN_SETTLE, HAND, ON_LINE, Curtain, Frame, Look, distance, find_hand, hunt,
                            picture_frame)
from tutorial_in_a_window import Driver, Recorder, aimed, expand, found_elsewhere

EVERY = 3  # frames between two pictures of the curtain, which is pictured at every frame of its last few
LAST = 8
AFTER = 40  # frames after it has gone that the room is looked at, as the route waits before its press there
SLOW = 8  # frames a second of the slowest window whose curtain the settling wait is to cover
NEAR = 2  # pixels from where the hand's fingertip is that the search may find it, a finger fitting along itself
GONE = 30  # frames after the tap that the hand is looked for where it no longer is
LOOK = 0.1  # seconds that a look at a film takes, as a look at a followed hand does on a loaded machine
BOB = 0.6  # seconds of a finger's bob in a film: half of it at the far end, half elsewhere
WALK = 300  # pixels a second that she walks in a film, while her hand's finger is away from the far end
AWAY = (150, 0)  # where she stands in a film at first, from where the driver had her: off the line of its bob
# A hand in a film that carries a thing: from where it lies, over this many seconds, to where it goes, which it
# holds for as long, and gone for as long again before it shows anew.
CARRY = 1.2
CARRIED_FROM = (-300, -200)  # where the thing lies in a film, from where the driver's hand carried it
CARRIED_TO = (120, 60)  # where the window's hand carries it, from where the driver's hand carried it


class Picture:
    """A picture of the driver's read as the window's screen is read."""

    def __init__(self, png, width, height):
        self.whole = picture_frame(png, width, height)
        self.width, self.height = width, height

    def frame(self, rows=None):
        if rows is None:
            return self.whole
        first, last = rows
        whole = self.whole
        return Frame(whole.pixels[first * whole.line:last * whole.line], whole.line, whole.step, whole.order,
                     whole.width, last - first)


def into_the_sink(binaries, size, home, shoot=None):
    """Plays the route from the kitchen's last tap until a while after the sink's room has opened, frame by frame,
    shooting the frames that SHOOT picks from their number and what the driver says of the curtain then; gives the
    frame on which the curtain is idle, and those shot, each with its state."""
    home.mkdir(exist_ok=True)
    driver = Driver(str(binaries / "pemma-drive"), size, str(home))
    route = expand("first_play.inc")
    for line in route[:route.index("until room 13")]:
        driver.run(line)
    shots, frame, idle = [], 0, None
    while idle is None or frame < idle + AFTER:
        driver.run("wait 1")
        frame += 1
        state = driver.run("curtain")[0].split()[1]
        if state == "idle" and idle is None:
            idle = frame
        if shoot and shoot(frame, state):
            shots.append((frame, state, home.parent / f"{size}-{frame:03d}.png"))
            driver.run(f"shot {shots[-1][2]}")
        if frame > 600:
            raise SystemExit(f"{size}: the curtain never went")
    driver.run("quit")
    return idle, shots


class Clock:
    """The time of a film, which each look at it moves on."""

    def __init__(self):
        self.now = 0.0

    def time(self):
        return self.now

    def sleep(self, seconds):
        self.now += seconds


class Film:
    """A screen that shows, at each moment, one of the driver's pictures moved across: SHOWN gives, for a time,
    which picture and where its hand's fingertip is. Each look at it takes LOOK seconds, and sees the screen as it
    was when it began."""

    def __init__(self, clock, pictures, shown, width, height):
        self.clock, self.shown, self.width, self.height = clock, shown, width, height
        self.pictures = {name: (picture_frame(png, width, height).rgb().astype(numpy.uint8), tip)
                         for name, (png, tip) in pictures.items()}

    def frame(self, rows=None):
        name, at = self.shown(self.clock.now)
        self.clock.now += LOOK
        rgb, tip = self.pictures[name]
        moved = numpy.roll(rgb, (round(at[1] - tip[1]), round(at[0] - tip[0])), axis=(0, 1))
        first, last = rows or (0, self.height)
        return Frame(moved[first:last].tobytes(), self.width * 3, 3, (0, 1, 2), self.width, last - first)


def plus(point, offset):
    return (point[0] + offset[0], point[1] + offset[1])


def on_film(press, gone, width, height):
    """A walking hand tapped where it is, and a carried thing taken where it lies and carried where the hand goes,
    on films made of the hand on her."""
    failures = []
    clock = Clock()
    real_time, screen_reading.time = screen_reading.time, clock
    try:
        pictures = {"far": (press["picture"], press["at"]), "elsewhere": (press["elsewhere"], press["elsewhere_tip"]),
                    "gone": (gone, press["at"])}

        # She walks while her finger is away from the far end, and stops as it comes there: the tap lands on the
        # hand where it stands, not a look's walk beyond it.
        def walking(now):
            bobs, into = divmod(now, BOB)
            walked = WALK * (bobs * BOB / 2 + max(0, into - BOB / 2))
            at = plus(press["at"], (AWAY[0] + walked, AWAY[1]))
            if into < BOB / 2:
                return "far", at
            return "elsewhere", plus(at, (press["elsewhere_tip"][0] - press["at"][0],
                                          press["elsewhere_tip"][1] - press["at"][1]))

        film = Film(clock, pictures, walking, width, height)
        tapped = hunt(film, Look(press, width, height))
        kind, there = walking(clock.now)
        if not tapped or kind != "far" or distance(tapped, there) > NEAR:
            failures.append(f"the walking hand tapped at {tapped}, its fingertip being at {there} ({kind})")

        # The hand carries the thing from where it lies to a spot of the window's, not the driver's.
        start, end = plus(press["at"], CARRIED_FROM), plus(press["at"], CARRIED_TO)

        def carrying(now):
            into = (now % (4 * CARRY)) / CARRY
            if into < 1:
                return "far", start
            if into < 2:
                share = into - 1
                return "far", tuple(s + (e - s) * share for s, e in zip(start, end))
            return ("far", end) if into < 3 else ("gone", press["at"])

        carried = dict(press, toward=tuple((-v / distance(CARRIED_FROM, (0, 0))) for v in CARRIED_FROM),
                       **{"from": start, "kind": "press"})
        clock.now = 3.5 * CARRY  # while it is gone
        film = Film(clock, pictures, carrying, width, height)
        found = found_elsewhere(film, carried, Look(carried, width, height))
        pressed, to = aimed(carried, found) if found else (None, None)
        if not found or distance(pressed, start) > NEAR or not to or distance(to, end) > ON_LINE:
            failures.append(f"the carried thing pressed at {pressed} and carried to {to}, where it lies at {start} "
                            f"and the hand takes it to {end}")
        # A hand that carries from elsewhere than where the thing lies shows nothing to do with it.
        elsewhere = dict(carried, **{"from": plus(start, (0, 3 * HAND))})
        found = found_elsewhere(film, elsewhere, Look(elsewhere, width, height))
        if found:
            failures.append(f"a hand that carries from {start} taken for one from {elsewhere['from']}: to {found}")
    finally:
        screen_reading.time = real_time
    return failures


class OnHer(Recorder):
    """Notes the route's presses until the first tap of a hand that points at her once the toys are in the
    bedroom."""

    def note(self, kind, at, hand=False):
        super().note(kind, at, hand)
        if not self.toys:
            return
        boxes = [tuple(map(float, line.split()[4:8])) for line in self.driver.run("list")
                 if line.startswith("object o_pemma ")]
        self.found = kind == "tap" and hand and any(left <= at[0] <= right and top <= at[1] <= bottom
                                                    for left, top, right, bottom in boxes)


def hand_on_her(binaries, size, home):
    """The press of the hand on her head, as the window's play has it, and a picture a moment after its tap."""
    home.mkdir()
    pictures = home.parent / f"{size}-pictures"
    pictures.mkdir()
    driver = Driver(str(binaries / "pemma-drive"), size, str(home))
    recorder = OnHer(driver, int(size.split("x")[0]), pictures)
    recorder.found = recorder.toys = False
    for line in expand("far_fingers.play"):
        recorder.play([line])
        recorder.toys = recorder.toys or line == "until o_gui_toys_button"
        if recorder.found:
            break
    else:
        raise SystemExit(f"{size}: no hand pointed at her")
    gone = pictures / "gone.png"
    driver.run(f"wait {GONE}")
    driver.run(f"shot {gone}")
    driver.run("quit")
    return recorder.presses[-1], gone


def hand_found(binaries, size, scratch):
    """Whether the hand on her is found where it is, and not once it has gone."""
    width, height = map(int, size.split("x"))
    failures = []
    press, gone = hand_on_her(binaries, size, Path(scratch) / f"{size}-on-her")
    if not press["elsewhere"]:
        failures.append(f"{size}: no picture of the hand on her elsewhere in its bob")
        return failures
    look = Look(press, width, height)
    if not look.hand:
        failures.append(f"{size}: the hand on her told from the scene by no edges")
        return failures
    for what, picture, tip in (("at the far end of its bob", press["picture"], press["at"]),
                               ("elsewhere in its bob", press["elsewhere"], press["elsewhere_tip"])):
        found = find_hand(picture_frame(picture, width, height), look.hand, tuple(map(round, press["at"])))
        if not found or distance(found, tip) > NEAR:
            failures.append(f"{size}: the hand on her {what}, its tip at {tip}, found at {found}")
    found = find_hand(picture_frame(gone, width, height), look.hand, tuple(map(round, press["at"])))
    if found:
        failures.append(f"{size}: the hand on her found at {found} once it had gone")
    # Elsewhere in its bob where the driver's was, it is tapped where the driver tapped it, though it never moves.
    found = hunt(Picture(press["elsewhere"], width, height), look)
    if found != press["at"]:
        failures.append(f"{size}: the hand on her where the driver's was, its finger elsewhere in its bob, tapped at "
                        f"{found}, not at {press['at']}")
    failures += [f"{size}: {failure}" for failure in on_film(press, gone, width, height)]
    print(f"{size}: the hand on her, known by {len(look.hand)} edges, looked for in three pictures and two films")
    return failures


def main():
    binaries = Path(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for size in ("1920x1080", "1440x1080"):
            width, height = map(int, size.split("x"))
            idle, _ = into_the_sink(binaries, size, Path(scratch) / f"{size}-first")
            _, shots = into_the_sink(
                binaries, size, Path(scratch) / size,
                lambda frame, state: (state == "drawn" and (frame % EVERY == 0 or frame >= idle - LAST)) or
                (state == "idle" and (frame - idle) % 10 == 0))
            room = shots[-1][2]  # the last, AFTER frames on, as the driver's picture of a press there
            seen = {frame: Curtain(str(room), width, height).drawn(Picture(shot, width, height))
                    for frame, _, shot in shots}
            drawn = [frame for frame, state, _ in shots if state == "drawn"]
            last_seen = max((frame for frame in drawn if seen[frame]), default=0)
            failures += [f"{size}: the curtain seen on frame {frame}, when it is idle" for frame, state, _ in shots
                         if state == "idle" and seen[frame]]
            failures += [f"{size}: the curtain not seen on frame {frame}" for frame in drawn
                         if frame < last_seen and not seen[frame]]
            # After the last frame it is seen on, it shows nothing and takes no tap until it is idle.
            if idle - last_seen > CURTAIN_SETTLE * SLOW:
                failures.append(f"{size}: the curtain last seen on frame {last_seen}, idle on frame {idle}")
            print(f"{size}: {len(drawn)} pictures with the curtain drawn, {sum(seen[f] for f in drawn)} of them seen "
                  f"as so; {len(shots) - len(drawn)} of the room without it; last seen {idle - last_seen} frames "
                  f"before it is idle")

            failures += hand_found(binaries, size, Path(scratch))
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
