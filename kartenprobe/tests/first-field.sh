# The middle of the first edit field (Edit1) in the window's client area,
# from the layout tables; the drops are let go there (cmake/drops.sh).
first_field="108 34"
