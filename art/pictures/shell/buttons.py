"""Every button of the menus. Green goes on, blue goes back, purple adjusts, orange gives and red closes."""

from functools import partial

from game.light import glint
from palette import BLUE, GOLD, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, SKY, WHITE, YELLOW, Ramp
from shell import shell_pictures, symbols
from shell.lettering import emboss, label, width_of
from shell.surfaces import Box, button_face, well
from svg import Canvas

VIOLET = Ramp(SKY.dark, SKY.at(0.58), SKY.at(0.77), SKY.at(0.93), WHITE)

ROLLOUT = 88
SERVICE = 72
SHARE = 72
CLOSE = 64
CLOSE_TOUCH_AREA = 104


def _face_box(width, height, margin):
    """The face of a pill that leaves room below it for its lip and shadow."""
    tall = (height - 2 * margin) * 0.93
    return Box(margin, margin, width - 2 * margin, tall, tall / 2)


def round_button(size, ramp, symbol, pressed=False):
    canvas = Canvas(size, size)
    across = size * 0.88
    box = Box((size - across) / 2, size * (0.065 if pressed else 0.025), across, across, across / 2)
    x, y = box.middle
    return canvas.add(button_face(canvas, box, ramp, pressed),
                      emboss(canvas, symbol, x, y - size * 0.01, across * 0.53, ramp.deep))


def page_arrow():
    """Also shown upside down, so it has no lip, and is lit from the front."""
    canvas = Canvas(76, 76)
    box = Box(4, 4, 68, 68, 34)
    return canvas.add(box.inset(-1).shape(fill=INK, opacity=0.8, filter=canvas.blur(1)),
                      box.shape(fill=canvas.linear([GOLD.light, GOLD.at(0.4), GOLD.light])),
                      box.inset(3.8).shape(fill=BLUE.deep),
                      box.inset(5).shape(fill=canvas.radial([BLUE.light, BLUE.base, BLUE.dark], radius=0.55)),
                      box.inset(8).shape(fill="none", stroke_width=2.5, stroke=canvas.linear(
                          [(0, WHITE, 0.7), (0.3, WHITE, 0), (0.7, WHITE, 0), (1, WHITE, 0.7)])),
                      emboss(canvas, symbols.BACK, 37, 38, 36, BLUE.deep, depth=0))


def pill(width, height, ramp, words, symbol=None, margin=4):
    """A wide button with a word, and perhaps a symbol before it; both shrink if they would not fit."""
    canvas = Canvas(width, height)
    return canvas.add(_lettered_face(canvas, _face_box(width, height, margin), ramp, words, symbol))


def blank_pill(width, height, ramp):
    """A wide button whose words are only known when it is shown."""
    canvas = Canvas(width, height)
    return canvas.add(button_face(canvas, _face_box(width, height, 4), ramp))


def prize_button(width, height, words, glowing):
    """Its margin is wide enough for the glow that shows while a prize waits."""
    canvas = Canvas(width, height)
    margin = height // 9
    box = _face_box(width, height, margin)
    if not glowing:
        return canvas.add(_lettered_face(canvas, box, ORANGE, words, symbols.GIFT))
    return canvas.add(
        (box.lowered(2).inset(-margin * spread).shape(fill=colour, filter=canvas.blur(margin * softness))
         for colour, spread, softness in ((ORANGE.base, 0.5, 0.22), (YELLOW.base, 0.36, 0.16), (WHITE, 0.2, 0.08))),
        _lettered_face(canvas, box, ORANGE._replace(dark=ORANGE.base, base=ORANGE.at(0.68), light=YELLOW.light),
                       words, symbols.GIFT),
        (glint(canvas, box.x + box.width * across, box.y + box.height * down, box.height * size)
         for across, down, size in ((0.1, 0.07, 0.17), (0.92, 0.14, 0.22), (0.8, 0.98, 0.12), (0.03, 0.8, 0.1))))


def _lettered_face(canvas, box, ramp, words, symbol):
    lead = 1.1 if symbol else 0  # room for the symbol, in font sizes
    length = lead + width_of(words, 1)
    size = min(box.height * 0.56, (box.width - box.height * 0.7) / length)
    x, y = box.middle
    left, y = x - length * size / 2, y - size * 0.05
    return (button_face(canvas, box, ramp),
            emboss(canvas, symbol, left + size * 0.42, y, size * 0.84, ramp.deep) if symbol else "",
            label(canvas, words, left + lead * size, y, size, ramp.deep, "start"))


def service_emblem(ramp, symbol):
    """Not a button, so it lies sunk in the strip instead of standing out of it."""
    canvas = Canvas(SERVICE, SERVICE)
    box = Box(5, 3, 62, 62, 31)
    return canvas.add(well(canvas, box, 0.8), box.shape(fill="none", stroke=ramp.light, stroke_width=2),
                      emboss(canvas, symbol, *box.middle, 38, face=(ramp.pale, ramp.light, ramp.base)))


def _service_buttons(prefix, sign_in, ramp, emblem):
    return {
        f"{prefix}Game_00": partial(service_emblem, ramp, emblem),
        f"{prefix}Achievement_00": partial(round_button, SERVICE, ramp, symbols.TROPHY),
        f"{prefix}LeaderBoard_00": partial(round_button, SERVICE, ramp, symbols.RANKING),
        # As wide as the three that take its place, since the strip is centred only once.
        sign_in: partial(pill, 3 * SERVICE, SERVICE, ramp, "Sign in", emblem, margin=2),
    }


def _with_glow(plain, glowing, width, height, words):
    draw = partial(prize_button, width, height, words)
    return {plain: partial(draw, glowing=False), glowing: partial(draw, glowing=True)}


def pictures():
    rollout = partial(partial, round_button, ROLLOUT)
    share = partial(partial, round_button, SHARE)
    drawings = {
        # A tall screen enlarges these two, and they must still fit between the open roll-out menus.
        "buttonOneState_iap_help_play_03": partial(pill, 360, 170, GREEN, "Play", symbols.PLAY, margin=10),
        **_with_glow("prize_button_01", "dailyChallenge_glow", 344, 144, "Daily Prize"),
        **_with_glow("get_prize_button", "get_prize_button_glow", 380, 120, "Claim Prize"),
        **_with_glow("prize_button_pause", "prize_button_pause_glow", 320, 120, "Prize"),

        "buttonOneState_RO_options_03": rollout(PURPLE, symbols.GEAR),
        "buttonOneState_RO_soundOn_00": rollout(BLUE, symbols.SOUND_ON),
        "buttonOneState_RO_soundOff_00": rollout(SILVER, symbols.SOUND_OFF),
        "buttonOneState_RO_help_00": rollout(BLUE, symbols.QUESTION),
        "buttonOneState_RO_more_03": rollout(PURPLE, symbols.FRIENDS),
        "buttonOneState_RO_inviteFriends_white_00": rollout(BLUE, symbols.INVITE),
        "buttonOneState_RO_likeUs_00": rollout(PINK, symbols.HEART),
        "buttonOneState_RO_KVR_00": rollout(BLUE, symbols.MORE_GAMES),

        **_service_buttons("google", "googlePlusSignIn_00", VIOLET, symbols.GAMEPAD),
        **_service_buttons("ios", "iosSignIn_00", BLUE, symbols.MEDAL),

        "buttonTwoState_popup_closeUp_03": partial(round_button, CLOSE, RED, symbols.CROSS),
        "buttonTwoState_popup_closeDown_03": partial(round_button, CLOSE, RED, symbols.CROSS, pressed=True),
        "buttonTwoState_popup_closeTouchArea_01": partial(Canvas, CLOSE_TOUCH_AREA, CLOSE_TOUCH_AREA),
        "level_select_arrow_01": page_arrow,

        "buttonOneState_small_menu_04": partial(pill, 150, 84, BLUE, "Menu"),
        "nextLevel_button_01": partial(pill, 150, 84, GREEN, "Next"),
        "tryAgain_button_01": partial(pill, 150, 84, GREEN, "Retry"),
        "buttonOneState_small_facebook_00": share(BLUE, symbols.FRIENDS),
        "buttonOneState_small_twitter_00": share(PURPLE, symbols.BUBBLE),
        "buttonOneState_email_00": share(ORANGE, symbols.ENVELOPE),

        "buttonOneState_pause_03": partial(round_button, 52, PURPLE, symbols.PAUSE),
        "buttonOneState_menu_03": partial(pill, 320, 104, BLUE, "Menu", symbols.HOME),
        "buttonOneState_resume_03": partial(pill, 320, 104, GREEN, "Resume", symbols.PLAY),
        "buttonOneState_next_04": partial(pill, 320, 104, GREEN, "Next", symbols.ONWARD),

        "buttonOneState_facebook_inviteFriends_00": partial(pill, 400, 104, GREEN, "Invite friends", symbols.INVITE),
        "buttonOneState_facebook_likeUs_00": partial(pill, 250, 104, PINK, "Like", symbols.HEART),
        "buttonOneState_twitter_follow_00": partial(pill, 250, 104, BLUE, "Follow", symbols.BUBBLE),
        "buttonOneState_small_inviteFriends_white_00": partial(pill, 190, 68, PURPLE, "Invite", symbols.INVITE),
        "buttonOneState_small_likeUs_00": partial(pill, 190, 68, PURPLE, "Like us", symbols.HEART),
    }
    return shell_pictures(drawings, oversample=4)
