"""Two hands of the card table by keyboard beside Orca: what a player who
does not see the screen hears. The first: marks, the exchange, a seat
looking again, the betting and the showdown. The second: the seat number
left at another seat, news said twice, no marks, three seats passing.
Then the program is started again at two other clocks, each dealing a hand
of its own: a shared pot with a lost point, and the seat that calls "Sehen"
winning; there every notification after every key is checked whole.
Keys: Tab and Shift+Tab to move, space or Return to press; the clock
stands still, so every run deals the same cards.

    with-orca python3 heard_kartentisch.py <kartentisch> [transcript file]"""

from orcaplay import button, main, tab_onto

# The points fields in tab order, heard by their whole names.
POINTS = ["Spieler 1 gesetzte Punktzahl", "Spieler 3 gesetzte Punktzahl", "Spieler 4 gesetzte Punktzahl",
          "Spieler 2 gesetzte Punktzahl", "Spieler 1 aktuelle Punktzahl", "Spieler 3 aktuelle Punktzahl",
          "Spieler 4 aktuelle Punktzahl", "Spieler 2 aktuelle Punktzahl"]

# Each seat's cards as dealt; the clock stands still, so every hand deals them.
CARDS = {1: "1, 6, 7, 8, 9", 2: "3, 3, 5, 7, 10", 3: "2, 2, 4, 7, 7", 4: "4, 6, 6, 8, 10"}


def look_in_turn(p, seats):
    """The seats look in turn, the focus on "Spieler Nummer": its cards shown,
    Tab twice to "OK", which marks none and names the next seat; after the
    last of them the focus and the news go to "Alle Tauschen"."""
    for seat in seats:
        p.press("space").said("Spieler %d: %s." % (seat, CARDS[seat]))
        p.press("Tab", 2).hear(button("OK"))
        if seat == seats[-1]:
            p.press("space").hear(button("Alle Tauschen")).said(
                "Spieler %d tauscht keine Karte. Verdeckt. Alle haben angesehen. Als Nächstes Alle Tauschen." % seat)
        else:
            p.press("space").hear(button("Spieler Nummer")).said(
                "Spieler %d tauscht keine Karte. Verdeckt. Als Nächstes Spieler %d." % (seat, seat % 4 + 1))


def fresh_table(p, clock, cards):
    """The program started anew at `clock`: "Clear Kapital", the deal, each
    seat looking at `cards` (by seat) and marking none, no exchange, and
    the ante; the focus on "Setzen", seat 1 to act. Every notification is
    checked whole."""
    p.restart(clock).hear(r"^Form1 Rahmen", r"^Karte 1 Text")
    p.press("shift+Tab", 11).hear(button("Clear Kapital")).notified()
    p.press("space").hear(button("Neue Karten")).notified("Jeder Spieler hat 1000 Punkte.")
    p.press("space").hear(button("Spieler Nummer")).notified("Neue Karten gegeben, verdeckt. Als Nächstes Spieler 1.")
    for seat in range(1, 5):
        p.press("space").notified("Spieler %d: %s." % (seat, cards[seat]))
        p.press("Tab", 2).hear(button("OK")).notified()
        if seat < 4:
            p.press("space").hear(button("Spieler Nummer")).notified(
                "Spieler %d tauscht keine Karte. Verdeckt. Als Nächstes Spieler %d." % (seat, seat + 1))
    p.press("space").hear(button("Alle Tauschen")).notified(
        "Spieler 4 tauscht keine Karte. Verdeckt. Alle haben angesehen. Als Nächstes Alle Tauschen.")
    p.press("space").hear(button("alle fertig")).notified("Keine Karte getauscht. Als Nächstes alle fertig.")
    p.press("space").hear(button("Setzen")).notified("Jeder setzt 1. Spieler 1 ist dran, Betrag 1, Pott 4.")
    p.press("space").notified("Spieler 1 setzt 1. Spieler 2 ist dran, Betrag 1, Pott 5.")


def shared_pot(p):
    """Seats 1 and 4 hold a pair of fives each; seat 2, with three fours,
    passes; seat 3 calls "Sehen" with a pair of twos. The pot of 7 splits
    into 3 each, 1 point lost."""
    fresh_table(p, "11:42:38", {1: "5, 5, 7, 9, 10", 2: "4, 4, 4, 7, 10", 3: "2, 2, 6, 8, 9", 4: "1, 2, 5, 5, 6"})
    p.press("Tab", 2).hear(button("Passen")).notified()
    p.press("space").hear(button("Setzen")).notified(
        "Spieler 2 passt und steigt aus. Spieler 3 ist dran, Betrag 1, Pott 5.")
    p.press("Tab").hear(button("Sehen")).notified()
    p.press("space").hear(button("Neue Karten")).notified(
        "Spieler 3 sieht für 2. Sieger Spieler 1 und Spieler 4, je 3 Punkte. 1 Punkt verfallen. "
        "Neuer HighScore 7 auf Platz 1.")
    # Each winner's points before, 998 and 999, plus the share.
    p.press("F2").notified("Zwischen zwei Runden. Als Nächstes Neue Karten. "
                           "Punkte: Spieler 1 1001, Spieler 2 999, Spieler 3 997 und Spieler 4 1002.")


def caller_wins(p):
    """Seat 2 calls "Sehen" with three tens over seat 3's three nines and
    takes the pot of 7 alone."""
    fresh_table(p, "00:03:58", {1: "2, 2, 5, 6, 8", 2: "2, 6, 10, 10, 10", 3: "3, 5, 9, 9, 9", 4: "1, 4, 7, 7, 8"})
    p.press("F2").notified("Spieler 2 ist dran, Betrag 1, Pott 5. Im Spiel: Spieler 1, Spieler 2, Spieler 3 und "
                           "Spieler 4. Punkte: Spieler 1 998, Spieler 2 999, Spieler 3 999 und Spieler 4 999.")
    p.press("Tab").hear(button("Sehen")).notified()
    p.press("space").hear(button("Neue Karten")).notified(
        "Spieler 2 sieht für 2. Sieger Spieler 2, bekommt 7 Punkte. Neuer HighScore 7 auf Platz 1.")
    # Seat 2's 999, less the 2 it paid, plus the pot.
    p.press("F2").notified("Zwischen zwei Runden. Als Nächstes Neue Karten. "
                           "Punkte: Spieler 1 998, Spieler 2 1004, Spieler 3 999 und Spieler 4 999.")


def play(p):
    p.hear(r"^Form1 Rahmen", r"^Karte 1 Text")

    # Back round the window to "Clear Kapital", past the high scores.
    p.press("shift+Tab", 2).hear(button("Exit"))
    for place in range(5, 0, -1):
        p.press("shift+Tab").hear(r"^HighScore %d Text" % place)
    p.press("shift+Tab", 4).hear(button("Clear Kapital"))
    p.press("space").hear(button("Neue Karten")).said("Jeder Spieler hat 1000 Punkte.")
    p.press("space").hear(button("Spieler Nummer")).said("Neue Karten gegeben, verdeckt. Als Nächstes Spieler 1.")

    # Seat 1 looks and marks its second card, passing the points fields.
    p.press("space").said("Spieler 1: %s." % CARDS[1])
    p.press("Tab", 2).hear(button("OK"))
    p.press("Tab", 2).hear(r"^Bewertung Text")
    # Each seat's bet 0 and points 1000, said once and whole.
    for index, name in enumerate(POINTS):
        tab_onto(p, name, "0" if index < 4 else "1000")
    p.press("Tab", 2).hear(r"^Tauschen 2 Kontrollkästchen nicht ausgewählt")
    p.press("space").hear(r"^ausgewählt")
    p.press("shift+Tab", 12).hear(button("OK"))
    p.press("space").hear(button("Spieler Nummer")).said(
        "Spieler 1 tauscht Karte 2. Verdeckt. Als Nächstes Spieler 2.")

    # Seats 2 to 4 look.
    look_in_turn(p, [2, 3, 4])

    # The exchange; seat 1 looks at its new card.
    p.press("space").hear(button("Spieler Nummer")).said(
        "Getauscht: Spieler 1 1 Karte. Die neuen Karten anzusehen ist freiwillig.")
    p.press("space").said("Spieler 1: 1, 1, 7, 8, 9.")
    p.press("Tab", 2).hear(button("OK"))
    # Seat 1 was the only one with new cards: the betting comes next.
    p.press("space").hear(button("alle fertig")).said(
        "Spieler 1 tauscht keine Karte. Verdeckt. Tausch beendet. Als Nächstes alle fertig.")

    # Betting: "alle fertig" rewrites most fields at once; what it says is
    # heard all the same.
    p.press("space").hear(button("Setzen")).said("Jeder setzt 1. Spieler 1 ist dran, Betrag 1, Pott 4.")
    # The table as it stands, on demand; the focus stays.
    p.press("F2").said("Spieler 1 ist dran, Betrag 1, Pott 4. Im Spiel: Spieler 1, Spieler 2, Spieler 3 und "
                       "Spieler 4. Jeder Spieler hat 999 Punkte.")
    p.press("space").said("Spieler 1 setzt 1. Spieler 2 ist dran, Betrag 1, Pott 5.")
    p.press("Tab", 2).hear(button("Passen"))
    p.press("space").hear(button("Setzen")).said(
        "Spieler 2 passt und steigt aus. Spieler 3 ist dran, Betrag 1, Pott 5.")
    p.press("Return").said("Spieler 3 setzt 1. Spieler 4 ist dran, Betrag 1, Pott 6.")
    p.press("Return").said("Spieler 4 setzt 1. Spieler 1 ist dran, Betrag 3, Pott 7.")
    p.press("Tab").hear(button("Sehen"))
    p.press("space").hear(button("Neue Karten")).said(
        "Spieler 1 sieht für 6. Sieger Spieler 3, bekommt 13 Punkte. Neuer HighScore 13 auf Platz 1.")

    # A second hand (the same deal: the clock stands still). The seat number
    # was left at seat 2, which looks first; nobody marks a card.
    p.press("space").hear(button("Spieler Nummer")).said("Neue Karten gegeben, verdeckt. Als Nächstes Spieler 2.")
    p.press("space").said("Spieler 2: %s." % CARDS[2])
    # The same news again is said again: "Spieler Nummer" pressed once more.
    look_in_turn(p, [2, 3, 4, 1])
    # No card marked: the exchange leads straight to the betting, opened by seat 2.
    p.press("space").hear(button("alle fertig")).said("Keine Karte getauscht. Als Nächstes alle fertig.")
    p.press("space").hear(button("Setzen")).said("Jeder setzt 1. Spieler 2 ist dran, Betrag 1, Pott 4.")
    p.press("space").said("Spieler 2 setzt 1. Spieler 3 ist dran, Betrag 1, Pott 5.")
    # Three seats pass: seat 2 takes the pot unseen.
    p.press("Tab", 2).hear(button("Passen"))
    p.press("space").hear(button("Setzen")).said(
        "Spieler 3 passt und steigt aus. Spieler 4 ist dran, Betrag 1, Pott 5.")
    p.press("Tab", 2).hear(button("Passen"))
    p.press("space").hear(button("Setzen")).said(
        "Spieler 4 passt und steigt aus. Spieler 1 ist dran, Betrag 1, Pott 5.")
    p.press("Tab", 2).hear(button("Passen"))
    p.press("space").hear(button("Neue Karten")).said(
        "Spieler 1 passt und steigt aus. Sieger Spieler 2, bekommt 5 Punkte. Neuer HighScore 5 auf Platz 2.")

    shared_pot(p)
    caller_wins(p)
    p.done()


main(play, clock="12:34:56")
