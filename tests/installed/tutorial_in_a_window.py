#!/usr/bin/python3
"""The new player's tutorial played in the real game's window, on a virtual screen, as a child plays it.

    tutorial_in_a_window.py BUILD_BIN OUT [WIDTHxHEIGHT]

First the driver plays the route that taps each finger at the far end of its path (tests/plays/far_fingers.play), and
notes each press: where it lands, a picture of the screen just then, and what the pointer does until it lets go. Then
the game itself runs full screen on a virtual screen of that size, and each press is made there with the mouse, once
the curtain between rooms has gone and the screen shows around that point what the driver's showed: the finger at
the far end of its bob, the button, the narrator's go-on hand. A finger that is not there after a few seconds is
looked for on the whole screen, as a child looks for it, and tapped where it is seen at the far end of its bob: so the
hand that follows her as she walks about the bedroom for the tickle, whose walk in the window is not the driver's. A
hand that shows a thing carried elsewhere than the driver's did, as the sponge to the dirt on a plate, which lies
elsewhere in the window, is followed from the thing to where it takes it, and the thing is carried there.
Where the route taps one of several things of a kind, she taps the one that is lit for her, if one is: at the ice
cream stand her wish in the window is not the driver's. OUT gets a picture before and after each press, and the save
at the end, which must show the tutorial over. A press whose moment never comes within two minutes ends the play:
there a child would be stuck, or the window shows a thing the driver did not. How the screen is read, and a hand
found on it, is screen_reading.py beside this.
"""

import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from screen_reading import FOLLOW, Look, Screen, distance, find_near, follow_carrying, hunt, lit, to_segment

HERE = Path(__file__).resolve().parent
PLAYS = HERE.parent / "plays"
FPS = 60
PATIENCE = 120  # seconds that a press's moment may take to come: past that a child would be stuck
SEARCH_AFTER = 4  # seconds a hand may be missing from its place before it is searched for
# Seconds after which a press that changed nothing is made again, as a child taps again: what it was for did not take
# it yet, the narrator still leaving or the daily gift still coming, or the machine being slow, a rub did not finish
# the job.
AGAIN = 8
UNLIT = 10  # seconds after which, none of several things of a kind being lit, the one the driver tapped is looked for
# On a loaded machine the game's frames come late, and one counts for four sixtieths of a second at most: a rub or a
# hold goes on this many times as long as the driver's, so that down to 2.5 frames a second the game has had as much
# of it, as a child goes on rubbing until the job is done. Three times, for 5 frames a second, left the shampoo
# half rubbed in at a load of 290 on 15 cores.
LONGER = 6
CARRY = 15  # steps, a sixtieth of a second apart, in which a thing taken where it lies is carried where the hand showed
RUB = 4  # pixels from the spot rubbed that the pointer goes round
RUB_ROUND = 0.35  # seconds a round takes: the game sees the pointer elsewhere at each frame down to 3 a second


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


class Recorder:
    """Plays the route in the driver and notes each press."""

    def __init__(self, driver, width, folder):
        self.driver, self.width, self.folder = driver, width, folder
        self.presses = []
        self.elsewhere = self.elsewhere_tip = None
        self.toward = self.kin = self.carried_from = None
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
        self.toward = self.carried_from = None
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
                if path["drag"]:
                    self.carried_from = path["rest"]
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
        # The window presses only with the curtain open, which it knows by the sides of the screen as the driver's
        # picture shows them: the driver must have pressed so too.
        if self.driver.run("curtain") != ["curtain idle"]:
            raise SystemExit(f"the driver made press {len(self.presses) + 1} with the curtain drawn")
        number = len(self.presses) + 1
        picture = self.folder / f"driver-{number:03d}.png"
        self.driver.run(f"shot {picture}")
        self.presses.append({"kind": kind, "at": at, "picture": str(picture), "then": [],
                             "elsewhere": str(self.elsewhere) if hand and self.elsewhere else None,
                             "elsewhere_tip": self.elsewhere_tip if hand and self.elsewhere else None,
                             "toward": self.toward if hand else None, "kin": self.kin,
                             "from": self.carried_from if hand and kind == "press" else None})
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


def make(screen, press, at, to=None):
    """Makes a press at AT: a tap, the back key, or a press and what the pointer does until it lets go, having first
    carried what it took to TO, if given."""
    x, y = at
    if press["kind"] == "key":
        screen.xdotool("key", "BackSpace")
        return
    screen.xdotool("mousemove", x, y, "mousedown", 1)
    if press["kind"] == "tap":
        time.sleep(3 / FPS)
        screen.xdotool("mouseup", 1)
        return
    pointer = (x, y)
    for what in ([["move", to, CARRY]] if to else []) + press["then"]:
        if what[0] == "wait":
            time.sleep(what[1] / FPS)
        elif what[0] == "hold":
            time.sleep(LONGER * what[1] / FPS)
        elif what[0] == "move":
            to, frames = what[1], what[2]
            for left in range(max(frames, 1), 0, -1):
                pointer = tuple(p + (t - p) / left for p, t in zip(pointer, to))
                screen.xdotool("mousemove", round(pointer[0]), round(pointer[1]))
                time.sleep(1 / FPS)
        elif what[0] == "rub":
            # Round and round a small circle, so that however seldom the game looks, the pointer has moved since
            # its last frame.
            spot, rubbed = pointer, time.time()
            while time.time() < rubbed + LONGER * what[1] / FPS:
                turn = 2 * math.pi * (time.time() - rubbed) / RUB_ROUND
                screen.xdotool("mousemove", round(spot[0] + RUB * math.cos(turn)), round(spot[1] + RUB * math.sin(turn)))
                time.sleep(1 / FPS)
        elif what[0] == "release":
            screen.xdotool("mouseup", 1)


def still_shown(screen, press, look):
    """Whether the hand of a press made shows still: where the driver's was, or for a thing carried, on the thing
    where it lies, as it begins to show the way again."""
    if look.seen(screen):
        return True
    return bool(press.get("from") and look.hand and find_near(screen, look.hand, press["from"], FOLLOW))


def found_elsewhere(screen, press, look):
    """Where a press's hand is, not being where the driver's was: for a thing carried, where the hand takes it."""
    return follow_carrying(screen, look, press["from"]) if press.get("from") else hunt(screen, look)


def aimed(press, at):
    """Where a press is made whose hand is seen at AT, and where what it takes is carried, if anywhere. A thing that
    a hand shows carried is taken where it lies, which it does at every frame, once the hand has shown where it
    goes, and carried there: a press where the hand has carried its copy to takes it only on the frames that show
    the copy there, which a slow window's press may miss. It lies where the driver's lay; where it goes may be
    elsewhere in the window, as the dirt on a plate is."""
    at = tuple(round(v) for v in at)
    if press.get("from"):
        return tuple(round(v) for v in press["from"]), at
    return at, None


def replay(screen, presses, out):
    width, height = screen.width, screen.height
    last = None
    for number, press in enumerate(presses, 1):
        look = Look(press, width, height)
        begun = again = searched = time.time()
        best = 1e9
        early = False  # whether the room showed its moment while the curtain was still drawn
        while True:
            if screen.game.poll() is not None:
                raise SystemExit(f"the game ended before press {number}")
            if time.time() > begun + PATIENCE:
                screen.shot(out / f"{number:03d}-stuck.png")
                raise SystemExit(f"press {number} ({press['kind']} at {press['at']}) never came: the nearest look "
                                 f"had {best:.0%} of it unlike" + (", the curtain drawn" if early else ""))
            # Nothing is pressed while the curtain between rooms is drawn, which takes no press: the spot may show
            # already while the curtain still covers the rest of the room.
            if look.curtain.drawn(screen):
                early = early or look.seen(screen)
                time.sleep(0.02)
                continue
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
            if now <= look.alike:
                at = press["at"]
                break
            # While the last press's hand still shows where it was, that is the hand to be found, not this one.
            previous = last is not None and still_shown(screen, last[0], last[1])
            # Between searches the screen is watched at the driver's point for a while, the search being slow.
            if look.hand and not previous and time.time() > max(begun + SEARCH_AFTER, searched + SEARCH_AFTER / 2):
                at = found_elsewhere(screen, press, look)
                searched = time.time()
                if at:
                    print(f"press {number}: the hand found {distance(at, press['at']):.0f} px from the driver's",
                          flush=True)
                    break
            # A press made while what it was for did not yet take it (the narrator still leaving, the daily gift
            # still coming), or a rub that did not finish the job, the machine being slow, is made again: a thing
            # carried is carried where the hand shows it going now, as to the dirt still left on a plate.
            if previous and time.time() > again + AGAIN:
                pressed, was, point, to = last
                if to and was.hand:
                    to = follow_carrying(screen, was, pressed["from"]) or to
                make(screen, pressed, point, to)
                print(f"press {number - 1} again" + (f", carried to {to[0]} {to[1]}" if to else ""), flush=True)
                again = time.time()
            time.sleep(0.02)
        (x, y), to = aimed(press, at)
        last = (press, look, (x, y), to)
        # The screen as it was when the moment came, before the press took away what it pressed.
        before = screen.grab()
        make(screen, press, (x, y), to)
        screen.keep(before, out / f"{number:03d}-before.png")
        time.sleep(1)
        screen.shot(out / f"{number:03d}-after.png")
        waited = ", once the curtain had gone" if early else ""
        scene = ", the screen's sides taken for the scene's" if look.curtain.taken_for_scene else ""
        print(f"press {number}: {press['kind']} at {x} {y}, after {time.time() - begun:.1f} s{waited}{scene}",
              flush=True)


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
