#!/usr/bin/env python3
"""How the window's play reads the screen, tried on the driver's pictures of the new player's way into the sink, in
both layouts: the curtain between rooms is seen on every frame that draws it, closing, closed, loading and opening,
and not once it has gone, while the room's hand bobs and its bubbles rise.

    screen_reading_test.py BUILD_BIN
"""

import sys
import tempfile
from pathlib import Path

from screen_reading import CURTAIN_SETTLE, Curtain, Frame, picture_frame
from tutorial_in_a_window import Driver, expand

EVERY = 3  # frames between two pictures of the curtain, which is pictured at every frame of its last few
LAST = 8
AFTER = 40  # frames after it has gone that the room is looked at, as the route waits before its press there
SLOW = 8  # frames a second of the slowest window whose curtain the settling wait is to cover


class Picture:
    """A picture of the driver's read as the window's screen is read."""

    def __init__(self, png, width, height):
        self.whole = picture_frame(png, width, height)

    def frame(self, rows):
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
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
