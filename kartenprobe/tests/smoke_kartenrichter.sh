# The smoke test's check of kartenrichter alone (sourced by cmake/smoke.sh):
# it names the winners ("Sieger?") and scores the viewed hand ("Bewerte").
source "$(dirname "${BASH_SOURCE[0]}")/smoke_scoring.sh"
scoring "1   2   3   4   " 10
