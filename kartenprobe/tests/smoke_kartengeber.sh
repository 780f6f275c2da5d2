# The smoke test's check of kartengeber alone (sourced by cmake/smoke.sh):
# "Sieger?" and "Bewerte" leave both fields as they are.
source "$(dirname "${BASH_SOURCE[0]}")/smoke_scoring.sh"
scoring 0 0
