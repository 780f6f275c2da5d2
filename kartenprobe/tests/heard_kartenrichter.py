"""kartenrichter by keyboard beside Orca: a deal, seat 1's cards, the
winners, the score, a points field's whole name, the cards hidden again, a
seat number that is no number.

    with-orca python3 heard_kartenrichter.py <kartenrichter> [transcript file]"""

from orcaplay import button, main, not_a_number


def play(p):
    p.hear(r"^Form1 Rahmen", r"^Karte 1 Text")
    p.press("Tab", 7).hear(button("Neue Karten"))
    p.press("space").said("Neue Karten gegeben.")
    p.press("shift+Tab", 2).hear(button("Spieler Nummer"))
    p.press("space").said("Spieler 1: 1, 6, 7, 8, 9.")
    p.press("Tab", 5).hear(button(r"Sieger\?"))
    p.press("Return").said("Sieger: Spieler 2 und Spieler 4.")
    p.press("Tab", 2).hear(button("Bewerte"))
    p.press("space").said("Spieler 1: Bewertung 109.")
    p.press("Tab", 2).hear(r"^Spieler 1 gesetzte Punktzahl Text")
    p.press("shift+Tab", 5).hear(button("Verstecke"))
    p.press("space").said("Karten versteckt.")
    # A seat number that is no number: the box, and the field it came from.
    p.press("shift+Tab", 3).hear(r"^Spielernummer Text")
    p.press("x")
    p.press("shift+Tab").hear(button("Spieler Nummer"))
    not_a_number(p, "kartenrichter", "x", "Spielernummer").hear(button("Spieler Nummer"))


main(play, clock="12:34:56")
