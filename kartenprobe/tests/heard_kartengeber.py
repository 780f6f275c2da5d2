"""kartengeber by keyboard beside Orca: a deal, seat 2's cards, a points
field's whole name, the cards hidden again, a
seat number that is no number.

    with-orca python3 heard_kartengeber.py <kartengeber> [transcript file]"""

from orcaplay import button, main, not_a_number


def play(p):
    p.hear(r"^Form1 Rahmen", r"^Karte 1 Text")
    p.press("Tab", 7).hear(button("Neue Karten"))
    p.press("space").said("Neue Karten gegeben.")
    p.press("shift+Tab").hear(r"^Spielernummer Text")
    p.press("BackSpace").press("2")
    p.press("shift+Tab").hear(button("Spieler Nummer"))
    p.press("space").said("Spieler 2: 3, 5, 7, 9, 10.")
    p.press("Tab", 4).hear(button("Verstecke"))
    p.press("space").said("Karten versteckt.")
    # A seat number that is no number: the box, and the field it came from.
    p.press("shift+Tab", 3).hear(r"^Spielernummer Text")
    p.press("x")
    p.press("shift+Tab").hear(button("Spieler Nummer"))
    not_a_number(p, "kartengeber", "x", "Spielernummer").hear(button("Spieler Nummer"))
    p.press("Tab", 4).hear(button("Verstecke"))
    p.press("Tab", 5).hear(r"^Spieler 1 gesetzte Punktzahl Text")


main(play, clock="12:34:56")
