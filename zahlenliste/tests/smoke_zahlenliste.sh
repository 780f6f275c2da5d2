# The smoke test's check of zahlenliste alone (sourced by cmake/smoke.sh):
# "OK" reads the ten fields as the layout fills them (1 to 10), "Mittelwert"
# and "Maximum" show what it read.
click 64 428 # "OK"
click 288 36 # "Mittelwert"
field_is 416 34 "5.5" || exit 1 # Edit12
click 288 100 # "Maximum"
field_is 416 98 "10, 9, 8" || exit 1 # Edit11
echo "\"OK\" reads 1 to 10: \"Mittelwert\" writes '5.5', \"Maximum\" '10, 9, 8'"
