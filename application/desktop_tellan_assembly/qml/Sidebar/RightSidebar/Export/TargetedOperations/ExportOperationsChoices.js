.pragma library

// What the operations export page keeps while the program runs, so that the next export starts
// where the last one ended: the machine or drone family and its file format last chosen, and
// whether the disclaimer was accepted. Switching the disclaimer off for good is a setting; the
// acceptance here ends with the program.
var target = -1
var format = -1
var disclaimerAccepted = false

function remember(chosenTarget, chosenFormat) {
    target = chosenTarget
    format = chosenFormat
}
