#!/usr/bin/env python3
"""The new player's tutorial played in the real game's window, on a virtual screen, as a child plays it.

    tutorial_in_a_window.py BUILD_BIN OUT [WIDTHxHEIGHT]

First the driver plays the route that taps each finger at the far end of its path (tests/plays/far_fingers.play), and
notes each press: where it lands, a picture of the screen just then, and what the pointer does until it lets go. Then
the game itself runs full screen on a virtual screen of that size, and each press is made there with the mouse, once
the screen shows around that point what the driver's showed: the finger at the far end of its bob, the button, the
narrator's go-on hand. A finger that is not there after a few seconds is looked for on the whole screen, as a child
looks for it, and tapped where it is at the far end of its bob: so the hand that follows her as she walks about the
bedroom for the tickle, whose walk in the window is not the driver's. Where the route taps one of several things of
a kind, she taps the one that is lit for her, if one is: at the ice cream stand her wish in the window is not the
driver's. OUT gets a picture before and after each press, and the save at the end, which must show the tutorial
over. A press whose moment never comes within two minutes ends the play: there a child would be stuck, or the window
shows a thing the driver did not.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
PLAYS = HERE.parent / "plays"
FPS = 60
PATCH = 24  # half the side of the square compared around a press
# Two squares look alike where at most this share of their pixels differ plainly, by more than FAR in a channel.
LIKE = 0.03
FAR = 48
LIKE_HAND = 0.25  # the same for the pixels where the hand differs from its picture elsewhere in its bob
LIKE_HUNTED = 0.2  # the share of a hand's edges that may be missing where it is found
PATIENCE = 120  # seconds
HAND = 48  # half the side of the square in which a hand that moves about is known by its edges
EDGE = 2  # pixels between the two of an edge
EDGE_STEP = 64  # the least change across an edge
EDGE_FAR = 96  # how far in a channel an edge on the screen may be from the hand's, drawn a fraction of a pixel over


def expand(name):
    """A play's lines, its includes in place."""
    lines = []
    for line in (PLAYS / name).read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("include "):
            lines += expand(line.split()[1])
        else:
            lines.append(line)
    return lines


class Driver:
    """The driver, given a line at a time."""

    def __init__(self, binary, display, home):
        self.process = subprocess.Popen([binary, "--home", home, "--display", display, "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)

    def run(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        out = []
        for answer in self.process.stdout:
            answer = answer.rstrip("\n")
            if answer == "ok":
                return out
            if answer.startswith("error"):
                raise SystemExit(f"the driver failed at '{line}': {answer}")
            out.append(answer)
        raise SystemExit(f"the driver ended at '{line}'")

    def hands(self):
        return [tuple(map(float, line.split()[1:3])) for line in self.run("list") if line.startswith("hand ")]

    def fingers(self):
        found = []
        for line in self.run("fingers"):
            words = line.split()
            found.append({"rest": (float(words[1]), float(words[2])), "far": (float(words[3]), float(words[4])),
                          "drag": words[5] == "drag"})
        return found


def distance(one, other):
    return ((one[0] - other[0]) ** 2 + (one[1] - other[1]) ** 2) ** 0.5


def to_segment(point, start, end):
    along = (end[0] - start[0], end[1] - start[1])
    length = along[0] ** 2 + along[1] ** 2
    share = 0 if length == 0 else max(0, min(1, ((point[0] - start[0]) * along[0] + (point[1] - start[1]) * along[1]) / length))
    return distance(point, (start[0] + along[0] * share, start[1] + along[1] * share))


class Recorder:
    """Plays the route in the driver and notes each press."""

    def __init__(self, driver, width, folder):
        self.driver, self.width, self.folder = driver, width, folder
        self.presses = []
        self.elsewhere = self.elsewhere_tip = None
        self.toward = self.kin = None
        self.frames_may_follow = False

    def point(self, words):
        """A WHERE of the driver's, as a point of the screen, and the words after it."""
        if words[0].startswith('"'):
            text, rest = re.match(r'"([^"]*)"\s*(.*)', " ".join(words)).groups()
            for line in self.driver.run("texts"):
                _, x, y, shown = line.split(" ", 3)
                if shown.replace("#", " ") == text:
                    return (float(x), float(y)), rest.split()
            raise SystemExit(f'no text "{text}" on the screen')
        if words[0] == "wide":
            return (float(words[1]) - (1920 - self.width) / 2, float(words[2])), words[3:]
        if re.match(r"^-?[\d.]+$", words[0]):
            return (float(words[0]), float(words[1])), words[2:]
        # As the driver reads it, a lone number after a name is the frames of a move.
        name, rest = words[0], words[1:]
        numbers = len([word for word in rest if word.isdigit()])
        nth = 1
        if rest and rest[0].isdigit() and numbers > (1 if self.frames_may_follow else 0):
            nth, rest = int(rest[0]), rest[1:]
        if name == "hand":
            return self.far_end(nth), rest
        found = [line.split() for line in self.driver.run("list") if line.startswith(f"object {name} ")]
        if len(found) < nth:
            raise SystemExit(f"no {name} number {nth}")
        boxes = [tuple(map(float, words[4:8])) for words in found]
        # Where the route picks one of several things of a kind, the one a child picks is the one that is lit for her.
        self.kin = boxes if len(boxes) > 1 else None
        left, top, right, bottom = boxes[nth - 1]
        return ((left + right) / 2, (top + bottom) / 2), rest

    def far_end(self, nth):
        """Runs frames until the Nth hand's finger is at the far end of its path, and gives that point. On the way, a
        picture of the screen with the finger elsewhere tells the hand's pixels from the scene's."""
        self.elsewhere = None
        self.toward = None
        for _ in range(480):
            hands = self.driver.hands()
            if len(hands) < nth:
                raise SystemExit(f"there is no hand number {nth}")
            tip = hands[nth - 1]
            paths = self.driver.fingers()
            if not paths:
                return tip
            path = min(paths, key=lambda path: min(to_segment(tip, path["rest"], path["far"]),
                                                    distance(tip, path["far"])))
            if distance(tip, path["far"]) < 0.5 and self.elsewhere:
                length = distance(path["far"], path["rest"])
                if length > 0:
                    self.toward = tuple((f - r) / length for f, r in zip(path["far"], path["rest"]))
                return tip
            if distance(tip, path["far"]) > 12 and not self.elsewhere:
                self.elsewhere = self.folder / f"elsewhere-{len(self.presses) + 1:03d}.png"
                self.elsewhere_tip = tip
                self.driver.run(f"shot {self.elsewhere}")
            self.driver.run("wait 1")
        raise SystemExit(f"hand {nth} never reached the far end of its path")

    def go_on_hand(self):
        """The narrator's go-on hand, the one hand that is no finger of a room or of the screen."""
        paths = self.driver.fingers()
        for tip in self.driver.hands():
            if all(min(to_segment(tip, path["rest"], path["far"]), distance(tip, path["far"])) > 2 for path in paths):
                return tip
        return None

    def note(self, kind, at, hand=False):
        number = len(self.presses) + 1
        picture = self.folder / f"driver-{number:03d}.png"
        self.driver.run(f"shot {picture}")
        self.presses.append({"kind": kind, "at": at, "picture": str(picture), "then": [],
                             "elsewhere": str(self.elsewhere) if hand and self.elsewhere else None,
                             "elsewhere_tip": self.elsewhere_tip if hand and self.elsewhere else None,
                             "toward": self.toward if hand else None, "kin": self.kin})
        self.kin = None

    def then(self, what):
        self.presses[-1]["then"].append(what)

    def play(self, lines):
        held = False
        for line in lines:
            words = line.split()
            command = words[0]
            self.frames_may_follow = command == "move"
            if command == "aim":
                continue
            hand = "hand" in words[1:3]
            if command == "key":
                self.note("key", (self.width / 2, 540))
                self.driver.run(line)
            elif command == "tap" and words[1:] == ["20", "600"]:
                # The narrator's line heard out: its go-on hand shows, and she taps the hand.
                at = self.go_on_hand() or (20, 600)
                self.note("tap", at)
                self.driver.run(f"tap {at[0]} {at[1]}")
            elif command in ("tap", "press"):
                at, _ = self.point(words[1:])
                self.note(command, at, hand)
                self.driver.run(f"{command} {at[0]} {at[1]}")
                held = command == "press"
            elif command == "drag":
                text = " ".join(words[1:])
                first, second = text.split(" to ")
                start, _ = self.point(first.split())
                self.note("press", start, hand)
                self.driver.run(f"press {start[0]} {start[1]}")
                self.driver.run("wait 2")
                self.then(["wait", 2])
                self.frames_may_follow = True
                end, rest = self.point(second.split())
                frames = int(rest[0]) if rest else 15
                self.driver.run(f"move {end[0]} {end[1]} {frames}")
                self.then(["move", end, frames])
                self.driver.run("wait 2")
                self.then(["wait", 2])
                self.driver.run("release")
                self.then(["release"])
            elif command == "move":
                at, rest = self.point(words[1:])
                frames = int(rest[0]) if rest else 1
                self.driver.run(f"move {at[0]} {at[1]} {frames}")
                self.then(["move", at, frames])
            elif command == "rub":
                self.driver.run(line)
                self.then(["rub", int(words[1])])
            elif command == "release":
                self.driver.run(line)
                self.then(["release"])
                held = False
            elif command == "wait" and held:
                self.driver.run(line)
                self.then(["wait", int(words[1])])
            elif command == "until" and held:
                # Held until something is over, such as the rinsing: four seconds on the screen.
                self.driver.run(line)
                self.then(["hold", 4 * FPS])
            else:
                self.driver.run(line)


class Screen:
    """A virtual screen, the game on it, and the mouse."""

    def __init__(self, size, scratch):
        self.width, self.height = map(int, size.split("x"))
        self.scratch = scratch
        self.fb = tempfile.mkdtemp(dir="/dev/shm")
        read, write = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-fbdir",
                                        self.fb, "-noreset", "-nolisten", "tcp"], pass_fds=[write],
                                       stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        self.env = dict(os.environ, DISPLAY=f":{number}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                        XDG_DATA_HOME=str(scratch / "data"), XDG_RUNTIME_DIR=str(scratch),
                        DBUS_SESSION_BUS_ADDRESS="disabled:")
        self.game = None
        self.file = Path(self.fb) / "Xvfb_screen0"

    def start(self, binary):
        self.game = subprocess.Popen([binary], env=self.env)

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(30)
            except subprocess.TimeoutExpired:
                self.game.kill()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.fb, ignore_errors=True)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def layout(self, screen):
        """Where the pixels begin in the screen's file, and the bytes of one of its lines."""
        head = screen.read(100)
        size = int.from_bytes(head[0:4], "big")
        line = int.from_bytes(head[48:52], "big")
        colours = int.from_bytes(head[76:80], "big")
        return size + colours * 12, line

    def square(self, at):
        """The square around a point, as rows of RGB bytes, read from the screen's file."""
        with open(self.file, "rb") as screen:
            offset, line = self.layout(screen)
            return read_square(screen, offset, line, 4, at, self.width, self.height, (2, 1, 0))

    def frame(self):
        """The whole screen as it is now."""
        with open(self.file, "rb") as screen:
            offset, line = self.layout(screen)
            screen.seek(offset)
            return Frame(screen.read(line * self.height), line, 4, (2, 1, 0), self.width, self.height)

    def grab(self):
        return self.file.read_bytes()

    def keep(self, grabbed, path):
        subprocess.run(["convert", "xwd:-", f"png:{path}"], input=grabbed, check=True)

    def shot(self, path):
        subprocess.run(["convert", f"xwd:{self.file}", f"png:{path}"], check=True)


def read_square(file, offset, line, step, at, width, height, order):
    x0, y0 = int(round(at[0])) - PATCH, int(round(at[1])) - PATCH
    rows = []
    for y in range(max(0, y0), min(height, y0 + 2 * PATCH)):
        file.seek(offset + y * line + max(0, x0) * step)
        pixels = file.read((min(width, x0 + 2 * PATCH) - max(0, x0)) * step)
        rows.append(bytes(pixels[i + channel] for i in range(0, len(pixels), step) for channel in order))
    return rows


def picture_square(rgb, width, height, at):
    with open(rgb, "rb") as file:
        return read_square(file, 0, width * 3, 3, at, width, height, (0, 1, 2))


def raw(png):
    rgb = Path(png).with_suffix(".rgb")
    if not rgb.exists():
        subprocess.run(["convert", png, f"rgb:{rgb}"], check=True)
    return rgb


def picture_frame(png, width, height):
    return Frame(raw(png).read_bytes(), width * 3, 3, (0, 1, 2), width, height)


def step(frame, one, other):
    """How the colour changes from one pixel to another; None off the screen."""
    if not all(0 <= x < frame.width and 0 <= y < frame.height for x, y in (one, other)):
        return None
    return tuple(a - b for a, b in zip(frame.colour(*one), frame.colour(*other)))


def far(one, other):
    return max(abs(a - b) for a, b in zip(one, other)) > FAR


def differs(a, b, pixel):
    return max(abs(a[pixel + c] - b[pixel + c]) for c in range(3)) > FAR


def unlike(one, other, mask=None):
    """The share of the pixels of two squares, or of those the mask names, that differ plainly."""
    differ = count = 0
    for row, (a, b) in enumerate(zip(one, other)):
        for pixel in range(0, len(a), 3):
            if mask and not mask[row][pixel // 3]:
                continue
            differ += differs(a, b, pixel)
            count += 1
    return differ / max(count, 1)


class Look:
    """What the screen shows around a press just before the driver made it."""

    def __init__(self, press, width, height):
        self.at = press["at"]
        self.wanted = picture_square(raw(press["picture"]), width, height, self.at)
        # For a finger, only the pixels of its hand count: those where the picture with the finger elsewhere differs.
        self.mask = None
        if press["elsewhere"]:
            other = picture_square(raw(press["elsewhere"]), width, height, self.at)
            self.mask = [[differs(a, b, pixel) for pixel in range(0, len(a), 3)] for a, b in zip(self.wanted, other)]
            if sum(map(sum, self.mask)) < 20:
                self.mask = None

        # The hand as the edges within it: pairs of pixels near each other that differ plainly, and by as much with
        # the finger elsewhere, where the scene behind them differs. A hand that fades as it touches her, showing
        # what lies behind it, is still known so wherever it is.
        self.hand = []
        if self.mask:
            wanted, other = (picture_frame(press[name], width, height) for name in ("picture", "elsewhere"))
            tip = tuple(int(round(v)) for v in self.at)
            moved = tuple(int(round(e - a)) for e, a in zip(press["elsewhere_tip"], self.at))
            for dy in range(-HAND, HAND + 1):
                for dx in range(-HAND, HAND + 1):
                    x, y = tip[0] + dx, tip[1] + dy
                    for ex, ey in ((EDGE, 0), (0, EDGE)):
                        here = step(wanted, (x, y), (x + ex, y + ey))
                        there = step(other, (x + moved[0], y + moved[1]), (x + moved[0] + ex, y + moved[1] + ey))
                        if here and there and max(map(abs, here)) > EDGE_STEP and \
                                max(abs(a - b) for a, b in zip(here, there)) <= FAR / 2:
                            self.hand.append((dx, dy, ex, ey, *here))
        self.toward = press.get("toward")
        self.still = []  # where a look-alike of the hand was found that did not bob

    def unlike(self, screen):
        return unlike(screen.square(self.at), self.wanted, self.mask)

    def seen(self, screen):
        return self.unlike(screen) <= (LIKE_HAND if self.mask else LIKE)


class Frame:
    """A whole picture of the screen, read pixel by pixel."""

    def __init__(self, pixels, line, step, order, width, height):
        self.pixels, self.line, self.step, self.order = pixels, line, step, order
        self.width, self.height = width, height

    def colour(self, x, y):
        i = y * self.line + x * self.step
        return tuple(self.pixels[i + channel] for channel in self.order)

    def unlike_hand(self, hand, tip, most=None):
        """The share of the hand's edges that are not there with its fingertip at TIP; past MOST missing, the count
        stops and says so."""
        pixels, line, step = self.pixels, self.line, self.step
        red, green, blue = self.order
        most = len(hand) if most is None else most
        missing = 0
        for dx, dy, ex, ey, r, g, b in hand:
            x, y = tip[0] + dx, tip[1] + dy
            if 0 <= x < self.width - ex and 0 <= y < self.height - ey:
                i = y * line + x * step
                j = i + ey * line + ex * step
                if abs(pixels[i + red] - pixels[j + red] - r) <= EDGE_FAR and \
                        abs(pixels[i + green] - pixels[j + green] - g) <= EDGE_FAR and \
                        abs(pixels[i + blue] - pixels[j + blue] - b) <= EDGE_FAR:
                    continue
            missing += 1
            if missing > most:
                return 1.0
        return missing / max(len(hand), 1)


# The search for a hand that is not where the driver showed it, as it follows her about: every COARSE pixels by a few
# of its edges, first in a band across the screen through the driver's point, then on the whole screen; then pixel by
# pixel around the likeliest places with all its edges.
COARSE = 2
SAMPLES = (12, 60)
LIKE_COARSE = 0.45
BAND = 96  # pixels above and below the driver's point
FOLLOW = 12  # pixels a followed hand may have moved between two looks
WALK = 300  # pixels a second that she may walk


def find_hand(frame, hand, near, around=None, still=()):
    """The fingertip of the hand that looks like HAND, the one nearest NEAR, searched within AROUND pixels of it
    (across and down, or both alike) or on the screen; None where it is nowhere."""
    if around is not None:
        (cx, cy), (ax, ay) = near, around if isinstance(around, tuple) else (around, around)
        return fits(frame, hand, [(cx + dx, cy + dy) for dy in range(-ay, ay + 1) for dx in range(-ax, ax + 1)], near,
                    still)
    for top, bottom in ((near[1] - BAND, near[1] + BAND), (0, frame.height)):
        rough = fitting(frame, hand, [(x, y) for y in range(max(0, top), min(frame.height, bottom), COARSE)
                                      for x in range(0, frame.width, COARSE)])
        found = fits(frame, hand, {(x + dx, y + dy) for x, y in rough for dx in range(-1, 2) for dy in range(-1, 2)},
                     near, still)
        if found:
            return found
    return None


def fitting(frame, hand, spots):
    """The spots where a few of the hand's edges fit, and then some more."""
    for samples in SAMPLES:
        sample = hand[::max(1, len(hand) // samples)]
        most = int(LIKE_COARSE * len(sample))
        spots = [spot for spot in spots if frame.unlike_hand(sample, spot, most) <= LIKE_COARSE]
    return spots


def fits(frame, hand, spots, near, still=()):
    """Of the SPOTS where a hand is, the one that fits best, and of those alike the one nearest NEAR. A finger fits
    a little along itself, its edges being mostly along it; the best fit is where its tip is. A spot near NEAR that
    fits only somewhat, the scene there having edges of its own, does not outweigh the hand elsewhere; nor is a spot
    near one of STILL, where a look-alike was seen not to bob, taken again."""
    most = int(LIKE_HUNTED * len(hand))
    spots = [spot for spot in spots if all(distance(spot, other) > HAND for other in still)]
    found = [(spot, frame.unlike_hand(hand, spot, most)) for spot in fitting(frame, hand, spots)]
    found = [(spot, share) for spot, share in found if share <= LIKE_HUNTED]
    if not found:
        return None
    return min(found, key=lambda one: (round(one[1], 2), distance(one[0], near)))[0]


BOB = 0.9  # seconds, longer than a finger's bob, up and down
BOBBED = 6  # pixels along its bob that a finger goes up and down within BOB, which a look-alike in the scene does not


def across(speed, toward):
    """A speed without its share along the bob, which the finger's own moving is."""
    along = speed[0] * toward[0] + speed[1] * toward[1]
    return (speed[0] - along * toward[0], speed[1] - along * toward[1])


def hunt(screen, look):
    """Finds the hand elsewhere on the screen and follows it there until its finger is at the far end of its bob,
    which way the driver's finger went; gives where it is then, or None where the hand is nowhere or was lost. As she
    walks the hand goes with her, so it is looked for where it would be by now, and the point given is where it is
    by the time that point is tapped. A look-alike that does not bob is the scene's, and is not taken again."""
    searched = time.time()
    at = find_hand(screen.frame(), look.hand, tuple(int(round(v)) for v in look.at), still=look.still)
    if not at or not look.toward:
        return at
    # The search over the screen takes a while, and she may have walked on meanwhile: where the hand is now is seen
    # afresh, the further across the longer it took.
    looked = time.time()
    walked = min(FOLLOW + int(WALK * (looked - searched)), 2 * BAND)
    at = find_hand(screen.frame(), look.hand, at, (walked, 2 * FOLLOW))
    if not at:
        return None
    seen = []
    begun = last_seen = looked
    speed = (0, 0)
    while time.time() < last_seen + 2 * BOB:
        if at:
            along = at[0] * look.toward[0] + at[1] * look.toward[1]
            seen = [(when, was) for when, was in seen if when > looked - BOB] + [(looked, along)]
            alongs = [was for _, was in seen]
            if looked > begun + BOB and along >= max(alongs) - 3 and max(alongs) - min(alongs) >= BOBBED:
                late = time.time() - looked
                return tuple(round(a + v * late) for a, v in zip(at, speed))
            if looked > begun + 3 * BOB and max(alongs) - min(alongs) < BOBBED:
                look.still.append(at)
                return None
            if last_seen < looked:
                speed = across(tuple((a - b) / (looked - last_seen) for a, b in zip(at, last)), look.toward)
            last, last_seen = at, looked
        looked = time.time()
        frame = screen.frame()
        ahead = tuple(round(a + v * (looked - last_seen)) for a, v in zip(last, speed))
        at = find_hand(frame, look.hand, ahead, FOLLOW) or find_hand(frame, look.hand, ahead, 4 * FOLLOW)
    return None


LIGHT = 0.6  # seconds over which a thing that is lit for her is seen to pulse
LIT = 0.2  # the least share of a thing's pixels that its pulsing changes
STILL = 0.05  # the most share of the rest of the screen that may change meanwhile, as snow falling does
UNLIT = 10  # seconds after which none being lit, the thing the driver tapped is looked for


def lit(screen, boxes):
    """The middle of the one of BOXES whose look pulses, as a thing lit for her does; None where none does."""
    spots = [[(x, y) for y in range(int(top), int(bottom), 3) for x in range(int(left), int(right), 3)
              if 0 <= x < screen.width and 0 <= y < screen.height] for left, top, right, bottom in boxes]
    # The rest of the screen, which must keep still meanwhile: the curtain between rooms, going, changes them all.
    inside = {point for points in spots for point in points}
    rest = [(x, y) for y in range(0, screen.height, 12) for x in range(0, screen.width, 12) if (x, y) not in inside]
    first = screen.frame()
    began = time.time()
    changed = [0.0] * len(boxes)
    while time.time() < began + LIGHT:
        time.sleep(0.05)
        frame = screen.frame()
        if sum(far(first.colour(*point), frame.colour(*point)) for point in rest) > STILL * len(rest):
            return None
        for number, points in enumerate(spots):
            share = sum(far(first.colour(*point), frame.colour(*point)) for point in points) / max(len(points), 1)
            changed[number] = max(changed[number], share)
    best = max(range(len(boxes)), key=lambda number: changed[number])
    # One clearly ahead of the others: snow falling over all of them changes them alike.
    others = sorted(changed)[-2] if len(changed) > 1 else 0
    if changed[best] < LIT or changed[best] < 2 * others:
        return None
    left, top, right, bottom = boxes[best]
    return ((left + right) / 2, (top + bottom) / 2)


SEARCH_AFTER = 4  # seconds a hand may be missing from its place before it is searched for


AGAIN = 8  # seconds after which a tap that changed nothing is tapped again, as a child taps again


def replay(screen, presses, out):
    width, height = screen.width, screen.height
    last = None
    for number, press in enumerate(presses, 1):
        look = Look(press, width, height)
        begun = again = searched = time.time()
        best = 1e9
        while True:
            if screen.game.poll() is not None:
                raise SystemExit(f"the game ended before press {number}")
            # Of several things of a kind she taps the one lit for her, if one is: her wish may not be the driver's.
            if press.get("kin"):
                at = lit(screen, press["kin"])
                if at:
                    print(f"press {number}: the one lit for her", flush=True)
                    break
                if time.time() < begun + UNLIT:
                    continue
            now = look.unlike(screen)
            best = min(best, now)
            if now <= (LIKE_HAND if look.mask else LIKE):
                at = press["at"]
                break
            # Between searches the screen is watched at the driver's point for a while, the search being slow.
            if look.hand and time.time() > max(begun + SEARCH_AFTER, searched + SEARCH_AFTER / 2):
                at = hunt(screen, look)
                searched = time.time()
                if at:
                    print(f"press {number}: the hand found {distance(at, press['at']):.0f} px from the driver's",
                          flush=True)
                    break
            if time.time() > begun + PATIENCE:
                screen.shot(out / f"{number:03d}-stuck.png")
                raise SystemExit(f"press {number} ({press['kind']} at {press['at']}) never came: the nearest look "
                                 f"had {best:.0%} of it unlike")
            # A tap or key made while what it was for did not yet take it (the narrator still leaving, the daily gift
            # still coming) is made again.
            if last and last[0]["kind"] in ("tap", "key") and time.time() > again + AGAIN and last[1].seen(screen):
                x, y = last[2]
                if last[0]["kind"] == "key":
                    screen.xdotool("key", "BackSpace")
                else:
                    screen.xdotool("mousemove", x, y, "mousedown", 1, "sleep", 3 / FPS, "mouseup", 1)
                print(f"press {number - 1} again", flush=True)
                again = time.time()
            time.sleep(0.02)
        x, y = (round(v) for v in at)
        last = (press, look, (x, y))
        # The screen as it was when the moment came, before the press took away what it pressed.
        before = screen.grab()
        if press["kind"] == "key":
            screen.xdotool("key", "BackSpace")
        else:
            screen.xdotool("mousemove", x, y, "mousedown", 1)
            if press["kind"] == "tap":
                time.sleep(3 / FPS)
                screen.xdotool("mouseup", 1)
            else:
                pointer = (x, y)
                for what in press["then"]:
                    if what[0] in ("wait", "hold"):
                        time.sleep(what[1] / FPS)
                    elif what[0] == "move":
                        to, frames = what[1], what[2]
                        for left in range(max(frames, 1), 0, -1):
                            pointer = tuple(p + (t - p) / left for p, t in zip(pointer, to))
                            screen.xdotool("mousemove", round(pointer[0]), round(pointer[1]))
                            time.sleep(1 / FPS)
                    elif what[0] == "rub":
                        spot = pointer
                        for frame in range(what[1]):
                            wiggle = (4, 2) if frame % 2 == 0 else (0, 0)
                            screen.xdotool("mousemove", round(spot[0] + wiggle[0]), round(spot[1] + wiggle[1]))
                            time.sleep(1 / FPS)
                    elif what[0] == "release":
                        screen.xdotool("mouseup", 1)
        screen.keep(before, out / f"{number:03d}-before.png")
        time.sleep(1)
        screen.shot(out / f"{number:03d}-after.png")
        print(f"press {number}: {press['kind']} at {x} {y}, after {time.time() - begun:.1f} s", flush=True)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    binaries, out = Path(sys.argv[1]), Path(sys.argv[2])
    size = sys.argv[3] if len(sys.argv) > 3 else "1920x1080"
    width = int(size.split("x")[0])
    out.mkdir(parents=True, exist_ok=True)
    scratch = Path(tempfile.mkdtemp())
    try:
        (scratch / "home").mkdir()
        driver = Driver(str(binaries / "pemma-drive"), size, str(scratch / "home"))
        (out / "driver").mkdir(exist_ok=True)
        recorder = Recorder(driver, width, out / "driver")
        recorder.play(expand("far_fingers.play"))
        driver.run("quit")
        (out / "presses.json").write_text(json.dumps(recorder.presses, indent=1))
        print(f"{len(recorder.presses)} presses noted in the driver", flush=True)
        if os.environ.get("NOTE_ONLY"):
            return

        screen = Screen(size, scratch)
        try:
            started = time.time()
            screen.start(str(binaries / "pemma-zindle"))
            replay(screen, recorder.presses, out)
            time.sleep(3)
            screen.shot(out / "end.png")
            save = scratch / "data" / "pemma-zindle" / "pmzl.ini"
            shutil.copy(save, out / "pmzl.ini")
            text = save.read_text()
            print(f"played in {time.time() - started:.0f} s", flush=True)
            if not re.search(r"^gave_energy=\"?1", text, re.M):
                raise SystemExit("the save does not show the tutorial over")
        finally:
            screen.close()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
