#!/usr/bin/python3
"""How the window's play reads the screen, tried on the driver's pictures, in both layouts. On the new player's way
into the sink, the curtain between rooms is seen on every frame that draws it, closing, closed, loading and opening,
and not once it has gone, while the room's hand bobs and its bubbles rise. In the bedroom, the hand on her head that
asks for the tickle is found on the whole screen where it is, its finger anywhere in its bob, and nowhere once it is
gone.

    screen_reading_test.py BUILD_BIN
"""

import sys
import tempfile
from pathlib import Path

from screen_reading import CURTAIN_SETTLE, Curtain, Frame, Look, distance, find_hand, hunt, picture_frame
from tutorial_in_a_window import Driver, Recorder, expand

EVERY = 3  # frames between two pictures of the curtain, which is pictured at every frame of its last few
LAST = 8
AFTER = 40  # frames after it has gone that the room is looked at, as the route waits before its press there
SLOW = 8  # frames a second of the slowest window whose curtain the settling wait is to cover
NEAR = 2  # pixels from where the hand's fingertip is that the search may find it, a finger fitting along itself
GONE = 30  # frames after the tap that the hand is looked for where it no longer is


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
    print(f"{size}: the hand on her, known by {len(look.hand)} edges, looked for in three pictures")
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
