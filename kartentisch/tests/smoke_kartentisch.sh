# The smoke test's check of kartentisch alone (sourced by cmake/smoke.sh):
# "Exit" ends the program with status 0.
click 572 532 # "Exit"
ends_with_0 '"Exit"'
exit 0
