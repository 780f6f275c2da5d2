"""The number list by keyboard beside Orca: "OK" with a text that is no
number, "random", "OK" and every result button, each result heard where
the focus is not; entries and results heard once and whole on Tab.

    with-orca python3 heard_zahlenliste.py <zahlenliste> [transcript file]"""

from orcaplay import button, main, not_a_number, tab_onto


def play(p):
    p.hear(r"^Form1 Rahmen", r"^Zahl 1 Text")
    # Each entry's number is said once and whole.
    for entry in range(2, 5):
        tab_onto(p, "Zahl %d" % entry, str(entry))
    # "OK" stops at the fourth field, its text typed over: the box, and which
    # field it was.
    p.press("a")
    p.press("Tab", 8).hear(button("OK"))
    not_a_number(p, "zahlenliste", "a", "Zahl 4").hear(button("OK"))
    p.press("shift+Tab").hear(button("random"))
    p.press("space").said("Zufallszahlen: 0, 3, 86, 20, 27, 67, 31, 16, 37, 42.")
    p.press("Tab").hear(button("OK"))
    p.press("space").said("Gelesen: 0, 3, 86, 20, 27, 67, 31, 16, 37, 42.")
    p.press("Tab", 7).hear(button("Maximum"))
    # The mean with the C locale's point, as the test runs.
    results = [("Maximum", "86, 67, 42"), ("Mittelwert", "32.9"), ("Minimum", "0"), (r"14 in Liste\?", "Nein"),
               ("gerade Zahlen", "0, 86, 20, 16, 42"), ("sort", "0, 3, 16, 20, 27, 31, 37, 42, 67, 86")]
    for index, (name, said) in enumerate(results):
        if index > 0:
            p.press("Tab").hear(button(name))
        p.press("Return" if index % 2 else "space").said("%s: %s." % (name.replace("\\", ""), said))

    # Back through the result fields, each result said once and whole.
    p.press("shift+Tab", 5).hear(button("Maximum"))
    shown = dict(results)
    for name in ["sort", "gerade Zahlen", r"14 in Liste\?", "Minimum", "Maximum", "Mittelwert"]:
        tab_onto(p, "Ergebnis " + name, shown[name], key="shift+Tab")


main(play)
