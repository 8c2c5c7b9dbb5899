.pragma library
// The plant counting overlay colours (dark theme).
var positive = "#F03D5AFE"
var negative = "#F0FFCE36"
var invalid = "#F0FF4444"
var prediction = "#00F0FF"
var sidebarPositive = "#00F0FF"
var sidebarNegative = "#FFCE36"
