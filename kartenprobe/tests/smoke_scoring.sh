# The smoke tests' check of the scoring buttons (sourced by each program's
# smoke_<program>.sh): scoring "<winners>" "<score>" clicks "Sieger?" before
# the first deal, when every hand is alike, and "Bewerte" for player 1, and
# checks what Edit7 and Edit8 then show.
scoring() {
    local winners=$1 score=$2
    click 84 324 # "Sieger?"
    field_is 192 322 "$winners" || exit 1 # Edit7
    click 84 244 # "Spieler Nummer", player 1
    click 84 364 # "Bewerte"
    field_is 192 362 "$score" || exit 1 # Edit8
    echo "\"Sieger?\" writes '$winners', \"Bewerte\" '$score'"
}
