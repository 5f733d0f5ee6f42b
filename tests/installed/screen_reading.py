"""How the window's play reads the virtual screen: what it shows around a point, whether it shows what the driver's
picture showed there, whether the curtain between rooms is drawn, where a pointing hand is when it is not where the
driver's was, and which of several things is lit for her.

The driver and the window draw the same pictures through different renderers, which round and blend a little apart,
and the window plays in real time, so that snow, bubbles and her walk are never where the driver had them. Every
threshold below is set for that: loose enough that the same thing drawn a little otherwise is the same, and tight
enough that another thing, or the curtain, is not.
"""

import os
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import numpy

# A channel that differs by more than this is a different thing drawn, not the same drawn a little otherwise: a fifth
# of its range, above the renderers' rounding and the soft edges that scaling leaves.
FAR = 48
# Half the side of the square compared around a press: 48 pixels hold a button's face, or a finger's tip with a little
# of what it points at, and are few enough that a sparkle or a bubble drifting past changes a small share of them.
PATCH = 24
# Two squares look alike where at most this share of their pixels differ plainly: a bubble or a snowflake, not a
# button that has not come yet.
LIKE = 0.03
# The same for the pixels of a hand alone, which are fewer and where the window's bob may be a pixel or two off the
# driver's frame: a quarter of them may be off, and a hand that has not come yet is still three quarters unlike.
LIKE_HAND = 0.25
# A hand whose picture was told from the scene by fewer pixels than this is too little to compare by itself.
HAND_PIXELS = 20

# A hand that moves about is known by its edges within a square of twice this side around its fingertip: the whole
# hand, and as little of the scene as that.
HAND = 48
EDGE = 2  # pixels between the two of an edge: one either side of a soft rim, which would halve a step between neighbours
EDGE_STEP = 64  # the least change across an edge: a quarter of a channel's range, the outline against the fill
# How far in a channel an edge on the screen may be from the hand's: the hand drawn a fraction of a pixel over moves
# its outline half across the two pixels, which changes the step across it by up to half.
EDGE_FAR = 96
# Around the screen's steps, a margin wider than a hand whose steps match no edge: a hand's edge off the screen is
# missing.
MARGIN = HAND + EDGE + 1
OFF = 1000
# The share of a hand's edges that may be missing where it is found: over her or the cat it is drawn at 0.6, and the
# scene behind it shows through, which shortens the steps across some of its edges.
LIKE_HUNTED = 0.2

# The search over the whole screen: every COARSE pixels by a few of the hand's edges (first SAMPLES[0], then
# SAMPLES[1]), of which up to LIKE_COARSE may be missing, since a spot one pixel off the tip misses many; then pixel
# by pixel around the spots left, with all its edges. First in a band of BAND pixels above and below the driver's
# point, where a hand that follows her is most often, then on the whole screen.
COARSE = 2
SAMPLES = (12, 60)
LIKE_COARSE = 0.45
BAND = 96
FOLLOW = 12  # pixels a followed hand may have moved between two looks, beyond where its speed takes it
WALK = 300  # pixels a second that she may walk, which a hand that follows her walks too

BOB = 0.9  # seconds, longer than a finger's bob, up and down
BOBBED = 6  # pixels along its bob that a finger goes up and down within BOB, which a look-alike in the scene does not
# Looks within BOB that tell a thing that keeps still: fewer, on a loaded machine, may each meet the finger at the same
# height of its bob, and the hand itself would be taken for the scene's and never looked at again.
STILL_LOOKS = 6
FOLLOWED = 12 * BOB  # seconds a hand is followed for the far end of its bob before it is searched for afresh
# Looks kept to tell its bob by, however long ago: on a loaded machine one look may take longer than a bob, and with
# no more than the last of them in it no bob would be seen.
BOB_LOOKS = 2
# Pixels across the driver's bob that a hand found on its line may be: a finger fits a little along itself, and
# hardly across.
ON_LINE = 3
# Looks in a row that miss a followed hand before it counts as lost, and for at least a bob: counted in looks too,
# since on a loaded machine one look may take longer than a bob, and in time, since on an idle one a few looks take
# less than a frame of the game's.
LOST_LOOKS = 3

# A hand that shows a thing carried comes down on it where it lies, carries it across to where it goes, holds it
# there a moment, lifts and begins again, over some 110 of the game's frames; where it goes may not be where the
# driver's went (the dirt left on a plate lies elsewhere). It is followed from where the thing lies for one showing.
CARRIED_AWAY = HAND  # pixels from where the thing lies past which the hand carries it: more than it comes down by
# Seconds that the hand is waited for where the thing lies and followed from there, for one showing at least down to
# 2.5 of the game's frames a second.
SHOWING = 60
WIDE = 2 * BAND  # pixels around where a carrying hand would be by now that a look that missed it searches: across
# the screen between two looks at the fastest of its carrying

LIGHT = 0.6  # seconds over which a thing that is lit for her is seen to pulse: longer than one pulse
LIT = 0.2  # the least share of a thing's pixels that its pulsing changes; a lit thing changes half or more
STILL = 0.05  # the most share of the rest of the screen that may change meanwhile, as snow falling does

# The curtain between rooms is clouds that come in from every side and go out again. The two at the sides cover these
# rows at the screen's edges (their middles stand at 525 and 538 of 1080, in both layouts) from the frame they come
# in to the last frame before the curtain has gone, when they still reach more than 12 pixels in; the scene there is
# what the driver's picture shows, the driver having pressed with the curtain open. Drawn over the sink, closed,
# loading or going, the curtain made 86 % to 99 % of each box unlike the room; gone, none.
CURTAIN_ROWS = (400, 650)
CURTAIN_DEPTH = 12  # pixels in from each side
CURTAIN = 0.5  # the share of a box that, unlike the driver's picture and cloud-coloured, is the curtain
# The clouds are white shading to lavender, and their backdrop pale: blue at least CLOUD_BLUE and no more than
# CLOUD_TINT below red or green. Over the sink three quarters or more of each box were so on every frame that showed
# the curtain. What else may stand at the sides before the moment of a press, a narrator's dimmed room or a panel
# coming, is not.
CLOUD_BLUE = 200
CLOUD_TINT = 10
# A curtain that is going changes every frame and a closed one hides the whole room. Edges unlike the driver's that
# keep still this long, while the room shows, are the window's own scene (a thing there that the driver had
# elsewhere), not the curtain.
CURTAIN_STILL = 5  # seconds
# On its last two frames the curtain shows nothing, its clouds being out beyond the screen's sides, and still takes no
# press, which the third frame after its last cloud does. Seen gone, it is waited for this long more: three frames in
# a window as slow as 8 frames a second.
CURTAIN_SETTLE = 0.4  # seconds


def distance(one, other):
    return ((one[0] - other[0]) ** 2 + (one[1] - other[1]) ** 2) ** 0.5


def to_segment(point, start, end):
    along = (end[0] - start[0], end[1] - start[1])
    length = along[0] ** 2 + along[1] ** 2
    share = 0 if length == 0 else max(0, min(1, ((point[0] - start[0]) * along[0] + (point[1] - start[1]) * along[1]) / length))
    return distance(point, (start[0] + along[0] * share, start[1] + along[1] * share))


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

    def frame(self, rows=None):
        """The whole screen as it is now, or its rows from ROWS[0] up to ROWS[1], the first of them as row 0."""
        first, last = rows or (0, self.height)
        with open(self.file, "rb") as screen:
            offset, line = self.layout(screen)
            screen.seek(offset + first * line)
            return Frame(screen.read(line * (last - first)), line, 4, (2, 1, 0), self.width, last - first)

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


class Frame:
    """A whole picture of the screen, read pixel by pixel, or as an array of rows of pixels."""

    def __init__(self, pixels, line, step, order, width, height):
        self.pixels, self.line, self.step, self.order = pixels, line, step, order
        self.width, self.height = width, height
        self._rgb = None
        self._steps = {}

    def colour(self, x, y):
        i = y * self.line + x * self.step
        return tuple(self.pixels[i + channel] for channel in self.order)

    def rgb(self):
        """The pixels as rows of red, green and blue, signed so that they subtract."""
        if self._rgb is None:
            rows = numpy.frombuffer(self.pixels, numpy.uint8, self.line * self.height).reshape(self.height, self.line)
            pixels = rows[:, :self.width * self.step].reshape(self.height, self.width, self.step)
            self._rgb = pixels[:, :, list(self.order)].astype(numpy.int16)
        return self._rgb

    def steps(self, ex, ey):
        """How the colour changes from each pixel to the one EX across and EY down from it, with a margin all round
        of HAND pixels and more that matches no edge, where the pixel or the other is off the screen."""
        if (ex, ey) not in self._steps:
            rgb = self.rgb()
            steps = numpy.full((self.height + 2 * MARGIN, self.width + 2 * MARGIN, 3), OFF, numpy.int16)
            steps[MARGIN:MARGIN + self.height - ey, MARGIN:MARGIN + self.width - ex] = \
                rgb[:self.height - ey, :self.width - ex] - rgb[ey:, ex:]
            self._steps[ex, ey] = steps
        return self._steps[ex, ey]

    def missing(self, hand, spots):
        """For each of SPOTS (an array of x and y), how many of the hand's edges are not there with its fingertip
        there."""
        missing = numpy.zeros(len(spots), numpy.int32)
        if not len(spots):
            return missing
        xs, ys = spots[:, 0] + MARGIN, spots[:, 1] + MARGIN
        # Off the screen by more than the margin is on its outer rim, which matches no edge either.
        right, bottom = self.width + 2 * MARGIN - 1, self.height + 2 * MARGIN - 1
        for dx, dy, ex, ey, r, g, b in hand:
            shown = self.steps(ex, ey)[numpy.clip(ys + dy, 0, bottom), numpy.clip(xs + dx, 0, right)]
            missing += (numpy.abs(shown - numpy.array((r, g, b), numpy.int16)) > EDGE_FAR).any(axis=1)
        return missing

    def missing_on_grid(self, hand, top, bottom, every):
        """The same for fingertips every EVERY pixels across the screen's rows from TOP to BOTTOM: an array of them,
        row by row, and where they are."""
        ys, xs = numpy.arange(top, bottom, every), numpy.arange(0, self.width, every)
        missing = numpy.zeros((len(ys), len(xs)), numpy.int32)
        for dx, dy, ex, ey, r, g, b in hand:
            steps = self.steps(ex, ey)
            shown = steps[MARGIN + top + dy:MARGIN + bottom + dy:every, MARGIN + dx:MARGIN + self.width + dx:every]
            missing += (numpy.abs(shown - numpy.array((r, g, b), numpy.int16)) > EDGE_FAR).any(axis=2)
        return missing, xs, ys


def cloudy(colour):
    red, green, blue = colour
    return blue >= CLOUD_BLUE and blue + CLOUD_TINT >= max(red, green)


def curtain_boxes(width):
    """The spots at each side of the screen that the curtain covers while it is drawn, every second pixel."""
    rows = range(CURTAIN_ROWS[0], CURTAIN_ROWS[1], 2)
    return [[(x, y) for y in rows for x in columns] for columns in (range(0, CURTAIN_DEPTH, 2),
                                                                    range(width - CURTAIN_DEPTH, width, 2))]


class Curtain:
    """Whether the curtain between rooms is drawn over the window, told by the screen's sides, which the driver's
    picture shows as the room shows them."""

    def __init__(self, picture, width, height):
        frame = picture_frame(picture, width, height)
        self.boxes = curtain_boxes(width)
        self.room = [[frame.colour(*spot) for spot in box] for box in self.boxes]
        self.in_band = [[(x, y - CURTAIN_ROWS[0]) for x, y in box] for box in self.boxes]
        self.seen = self.since = self.last_drawn = None
        self.taken_for_scene = False

    def unlike(self, band):
        """The share of each side's box that is cloud-coloured and differs plainly from the room, and the colours
        there, read from the band of the screen's rows that holds the boxes."""
        shown = [[band.colour(*spot) for spot in box] for box in self.in_band]
        return [sum(cloudy(colour) and far(colour, was) for colour, was in zip(box, room)) / len(box)
                for box, room in zip(shown, self.room)], shown

    def drawn(self, screen):
        """Whether the curtain is drawn, or was until a moment ago."""
        shares, shown = self.unlike(screen.frame(CURTAIN_ROWS))
        now = time.time()
        self.taken_for_scene = False
        if max(shares) <= CURTAIN:
            self.seen = None
            return self.last_drawn is not None and now < self.last_drawn + CURTAIN_SETTLE
        self.last_drawn = now
        if shown != self.seen:
            self.seen, self.since = shown, now
        if now > self.since + CURTAIN_STILL:
            self.taken_for_scene = True
            return False
        return True


class Look:
    """What the screen shows around a press just before the driver made it."""

    def __init__(self, press, width, height):
        self.at = press["at"]
        self.wanted = picture_square(raw(press["picture"]), width, height, self.at)
        self.curtain = Curtain(press["picture"], width, height)
        # For a finger, only the pixels of its hand count: those where the picture with the finger elsewhere differs.
        self.mask = None
        if press["elsewhere"]:
            other = picture_square(raw(press["elsewhere"]), width, height, self.at)
            self.mask = [[differs(a, b, pixel) for pixel in range(0, len(a), 3)] for a, b in zip(self.wanted, other)]
            if sum(map(sum, self.mask)) < HAND_PIXELS:
                self.mask = None
        self.alike = LIKE_HAND if self.mask else LIKE  # the most share of the square that may be unlike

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
        return self.unlike(screen) <= self.alike


def find_hand(frame, hand, near, around=None, still=()):
    """The fingertip of the hand that looks like HAND, the one nearest NEAR, searched within AROUND pixels of it
    (across and down, or both alike) or on the screen; None where it is nowhere."""
    if around is not None:
        (cx, cy), (ax, ay) = near, around if isinstance(around, tuple) else (around, around)
        xs, ys = numpy.meshgrid(numpy.arange(cx - ax, cx + ax + 1), numpy.arange(cy - ay, cy + ay + 1))
        return fits(frame, hand, numpy.stack((xs.ravel(), ys.ravel()), axis=1), near, still)
    for top, bottom in ((near[1] - BAND, near[1] + BAND), (0, frame.height)):
        rough = fitting_grid(frame, hand, max(0, top), min(frame.height, bottom))
        around = numpy.array([(dx, dy) for dx in range(-1, 2) for dy in range(-1, 2)])
        spots = numpy.unique((rough[:, None, :] + around[None, :, :]).reshape(-1, 2), axis=0)
        found = fits(frame, hand, spots, near, still)
        if found:
            return found
    return None


def fitting(frame, hand, spots):
    """The spots where a few of the hand's edges fit, and then some more."""
    for samples in SAMPLES:
        sample = hand[::max(1, len(hand) // samples)]
        most = int(LIKE_COARSE * len(sample))
        spots = spots[frame.missing(sample, spots) <= most]
    return spots


def fitting_grid(frame, hand, top, bottom):
    """The spots every COARSE pixels between the rows TOP and BOTTOM where a few of the hand's edges fit, and then
    some more."""
    fit = True
    for samples in SAMPLES:
        sample = hand[::max(1, len(hand) // samples)]
        missing, xs, ys = frame.missing_on_grid(sample, top, bottom, COARSE)
        fit = fit & (missing <= int(LIKE_COARSE * len(sample)))
    rows, columns = numpy.nonzero(fit)
    return numpy.stack((xs[columns], ys[rows]), axis=1)


def fits(frame, hand, spots, near, still=()):
    """Of the SPOTS where a hand is, the one that fits best, and of those alike the one nearest NEAR. A finger fits
    a little along itself, its edges being mostly along it; the best fit is where its tip is. A spot near NEAR that
    fits only somewhat, the scene there having edges of its own, does not outweigh the hand elsewhere; nor is a spot
    near one of STILL, where a look-alike was seen not to bob, taken again."""
    for other in still:
        spots = spots[numpy.hypot(spots[:, 0] - other[0], spots[:, 1] - other[1]) > HAND]
    spots = fitting(frame, hand, spots)
    if not len(spots):
        return None
    shares = frame.missing(hand, spots) / max(len(hand), 1)
    found = [(tuple(map(int, spot)), share) for spot, share in zip(spots, shares) if share <= LIKE_HUNTED]
    if not found:
        return None
    return min(found, key=lambda one: (round(one[1], 2), distance(one[0], near)))[0]


def find_near(screen, hand, near, *arounds):
    """The hand searched within each of AROUNDS of NEAR in turn, as find_hand does, on the rows of the screen that
    hold it alone: the fewer read, the sooner a hand that walks is tapped where it was seen."""
    near = tuple(int(round(v)) for v in near)
    down = max(around[1] if isinstance(around, tuple) else around for around in arounds) + HAND + EDGE
    top, bottom = max(0, near[1] - down), min(screen.height, near[1] + down + 1)
    if top >= bottom:
        return None
    frame = screen.frame((top, bottom))
    for around in arounds:
        found = find_hand(frame, hand, (near[0], near[1] - top), around)
        if found:
            return found[0], found[1] + top
    return None


def across(speed, toward):
    """A speed without its share along the bob, which the finger's own moving is."""
    along = speed[0] * toward[0] + speed[1] * toward[1]
    return (speed[0] - along * toward[0], speed[1] - along * toward[1])


def hunt(screen, look):
    """Finds the hand elsewhere on the screen and follows it there until its finger is at the far end of its bob,
    which way the driver's finger went; gives where it is then, or None where the hand is nowhere or was lost. As she
    walks the hand goes with her, so it is looked for where it would be by now; the point given is where it was
    seen last, a look before the tap: where she would be by then, were she walking on, is a guess that goes wide
    of her as soon as she stops or turns. A look-alike that does not bob is the scene's, and is not taken again."""
    searched = time.time()
    at = find_hand(screen.frame(), look.hand, tuple(int(round(v)) for v in look.at), still=look.still)
    if not at or not look.toward:
        return at
    # The search over the screen takes a while, and she may have walked on meanwhile: where the hand is now is seen
    # afresh, the further across the longer it took.
    looked = time.time()
    walked = min(FOLLOW + int(WALK * (looked - searched)), 2 * BAND)
    at = find_near(screen, look.hand, at, (walked, 2 * FOLLOW))
    if not at:
        return None
    # A hand on the line of the driver's bob, short of its far end, is where the driver's was, at another moment of
    # its bob: what it points at is where the driver tapped.
    behind = (look.at[0] - at[0], look.at[1] - at[1])
    along = behind[0] * look.toward[0] + behind[1] * look.toward[1]
    if -ON_LINE <= along <= HAND and distance(behind, (along * look.toward[0], along * look.toward[1])) <= ON_LINE:
        return look.at
    seen = []
    begun = last_seen = looked
    last = at
    speed = (0, 0)
    misses, missed = 0, None
    while misses < LOST_LOOKS or looked < missed + BOB:
        if not at:
            misses += 1
            missed = missed or looked
        else:
            misses, missed = 0, None
            along = at[0] * look.toward[0] + at[1] * look.toward[1]
            seen = [(when, was) for number, (when, was) in enumerate(seen)
                    if when > looked - BOB or number >= len(seen) - BOB_LOOKS] + [(looked, along)]
            alongs = [was for _, was in seen]
            if looked > begun + BOB and along >= max(alongs) - 3 and max(alongs) - min(alongs) >= BOBBED:
                return at
            if looked > begun + 3 * BOB and max(alongs) - min(alongs) < BOBBED and len(seen) >= STILL_LOOKS:
                look.still.append(at)
                print(f"a look-alike of the hand at {at[0]} {at[1]} keeps still", flush=True)
                return None
            if looked > begun + FOLLOWED:
                print(f"the hand followed for {FOLLOWED:.0f} s from {at[0]} {at[1]}, its bob not seen", flush=True)
                return None
            if last_seen < looked:
                speed = across(tuple((a - b) / (looked - last_seen) for a, b in zip(at, last)), look.toward)
            last, last_seen = at, looked
        looked = time.time()
        ahead = tuple(round(a + v * (looked - last_seen)) for a, v in zip(last, speed))
        at = find_near(screen, look.hand, ahead, FOLLOW, 4 * FOLLOW)
    print(f"the hand lost near {last[0]} {last[1]}", flush=True)
    return None


def follow_carrying(screen, look, start):
    """Where the hand that shows a thing carried from START takes it: the spot furthest from START where it is seen
    holding the thing a moment, two looks in a row, before it lifts and begins again. None where it does not come
    to START within SHOWING seconds, or is seen holding the thing nowhere meanwhile."""
    begun = time.time()
    furthest, last = None, None
    while time.time() < begun + SHOWING:
        looked = time.time()
        if last is None:
            # Back where the thing lies, the showing begins again: a far end seen held is where it goes.
            at = find_near(screen, look.hand, start, FOLLOW)
            if at and furthest:
                return furthest
            if at:
                last, last_seen, speed, misses, missed = at, looked, (0, 0), 0, None
            else:
                time.sleep(0.02)
            continue
        ahead = tuple(round(a + v * (looked - last_seen)) for a, v in zip(last, speed))
        at = find_near(screen, look.hand, ahead, FOLLOW, WIDE)
        if not at:
            misses += 1
            missed = missed or looked
            if misses >= LOST_LOOKS and looked >= missed + BOB:
                last = None  # lifted and faded, or lost: looked for again where the thing lies
            continue
        misses, missed = 0, None
        if last_seen < looked:
            speed = tuple((a - b) / (looked - last_seen) for a, b in zip(at, last))
        if distance(at, start) >= CARRIED_AWAY:
            # Seen at one spot two looks in a row, it holds the thing there, or the game drew no frame between them:
            # the carrying going one way, the furthest of those spots is where it sets the thing down.
            if distance(at, last) <= ON_LINE and (not furthest or distance(at, start) > distance(furthest, start)):
                furthest = at
        elif furthest:
            return furthest
        last, last_seen = at, looked
    return furthest


def lit(screen, boxes):
    """The middle of the one of BOXES whose look pulses, as a thing lit for her does; None where none does."""
    every = 3
    inside = numpy.zeros((screen.height, screen.width), bool)
    spots = []
    for left, top, right, bottom in boxes:
        box = numpy.zeros_like(inside)
        box[max(0, int(top)):max(0, int(bottom)):every, max(0, int(left)):max(0, int(right)):every] = True
        spots.append(box)
        inside |= box
    # The rest of the screen, which must keep still meanwhile: the curtain between rooms, going, changes them all.
    rest = numpy.zeros_like(inside)
    rest[::12, ::12] = True
    rest &= ~inside
    first = screen.frame().rgb()
    began = time.time()
    changed = [0.0] * len(boxes)
    while time.time() < began + LIGHT:
        time.sleep(0.05)
        differ = (numpy.abs(screen.frame().rgb() - first) > FAR).any(axis=2)
        if differ[rest].sum() > STILL * rest.sum():
            return None
        for number, box in enumerate(spots):
            changed[number] = max(changed[number], differ[box].sum() / max(box.sum(), 1))
    best = max(range(len(boxes)), key=lambda number: changed[number])
    # One clearly ahead of the others: snow falling over all of them changes them alike.
    others = sorted(changed)[-2] if len(changed) > 1 else 0
    if changed[best] < LIT or changed[best] < 2 * others:
        return None
    left, top, right, bottom = boxes[best]
    return ((left + right) / 2, (top + bottom) / 2)
