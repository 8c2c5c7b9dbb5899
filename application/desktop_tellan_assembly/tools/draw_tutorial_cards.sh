#!/bin/bash
# Draws the seven pictures of the dashboard's tutorial cards (320 x 180) with ImageMagick.
set -euo pipefail
out=${1:-.}
W=320; H=180
# A field seen from above: a vegetation index in red, yellow and green inside a boundary.
convert -size 3x1 xc:"#d7301f" -fill "#fdd835" -draw "point 1,0" -fill "#1a9850" -draw "point 2,0" -filter triangle -resize 256x1! ramp.png
convert -seed 11 -size ${W}x${H} plasma:grey50-grey50 -colorspace gray -blur 0x6 -auto-level ramp.png -clut field.png
convert -size ${W}x${H} xc:"#3b2f25" \( field.png -alpha set -virtual-pixel transparent -distort Perspective "0,0 40,22  320,0 292,12  320,180 300,160  0,180 22,168" \) -composite \
  -fill none -stroke "#fb40f4" -strokewidth 3 -draw "polygon 40,22 292,12 300,160 22,168" \
  -stroke "#ffffff" -strokewidth 2 -fill "#ffffff" -draw "line 246,40 276,40 line 261,30 261,50 circle 246,40 251,40 circle 276,40 281,40" \
  "$out/tutorial_card1_vegetation_index.png"
# Fallow: bare brown soil with green weed patches, the patches in zone cells.
convert -seed 23 -size ${W}x${H} plasma:grey50-grey50 -colorspace gray -blur 0x1.2 -auto-level +level-colors "#4e3622","#93714d" soil.png
convert soil.png -fill "#3cb043" -stroke "#2e7d32" -strokewidth 1 \
  -draw "circle 60,50 68,50 circle 75,60 80,60 circle 200,120 210,120 circle 215,112 220,112 circle 250,40 256,40 circle 120,140 126,140 circle 150,70 154,70" \
  -fill none -stroke "#ffffff" -strokewidth 1 -draw "rectangle 40,30 100,80 rectangle 180,95 240,145 rectangle 230,20 280,65 rectangle 100,120 150,165" \
  "$out/tutorial_card2_weeds_fallow.png"
# Pasture: green grass with yellower weed clumps circled.
convert -seed 37 -size ${W}x${H} plasma:grey50-grey50 -colorspace gray -blur 0x1.2 -auto-level +level-colors "#2a5e1a","#5fae34" grass.png
convert grass.png -fill "#c8d84a" -stroke "#9aa834" -draw "ellipse 80,60 14,9 0,360 ellipse 230,110 18,11 0,360 ellipse 170,40 9,7 0,360 ellipse 120,135 12,8 0,360" \
  -fill none -stroke "#fb40f4" -strokewidth 2 -draw "circle 80,60 102,60 circle 230,110 256,110 circle 170,40 186,40 circle 120,135 140,135" \
  "$out/tutorial_card3_pasture_weeds.png"
# Support assistant: two speech bubbles.
convert -size ${W}x${H} gradient:"#2f6fb7"-"#1b3f73" \
  -fill "#ffffff" -stroke none -draw "roundrectangle 40,35 200,85 14,14 polygon 70,85 90,85 62,104" \
  -fill "#9cc8f5" -draw "roundrectangle 120,100 280,150 14,14 polygon 250,150 230,150 258,168" \
  -fill "#1b3f73" -draw "circle 90,60 95,60 circle 120,60 125,60 circle 150,60 155,60" \
  -fill "#1b3f73" -draw "rectangle 140,118 260,124 rectangle 140,130 230,136" \
  "$out/tutorial_card4_support.png"
# Community: three people.
convert -size ${W}x${H} gradient:"#e0a13a"-"#b8741c" -fill "#fff4e0" -stroke none \
  -draw "circle 110,70 110,52 ellipse 110,135 32,30 180,360" \
  -draw "circle 210,70 210,52 ellipse 210,135 32,30 180,360" \
  -fill "#ffffff" -draw "circle 160,60 160,38 ellipse 160,140 40,38 180,360" \
  "$out/tutorial_card5_community.png"
# Tutorial videos: a play button over a field.
convert field.png -blur 0x3 -fill "#00000066" -draw "rectangle 0,0 320,180" \
  -fill "#ffffffdd" -draw "circle 160,90 160,50" -fill "#2b2b3a" -draw "polygon 146,68 146,112 184,90" \
  -fill "#ffffff" -draw "rectangle 20,160 300,164" -fill "#fb40f4" -draw "rectangle 20,160 120,164" \
  "$out/tutorial_card6_tutorial.png"
# Certification: a medal with a ribbon.
convert -size ${W}x${H} gradient:"#2aa198"-"#16645e" -stroke none \
  -fill "#d84f4f" -draw "polygon 140,100 126,168 150,152 160,170 170,100" -fill "#b83a3a" -draw "polygon 180,100 194,168 170,152 160,170 150,100" \
  -fill "#f4c542" -draw "circle 160,78 160,32" -fill "#e0a800" -draw "circle 160,78 160,44" \
  -fill "#fff6d0" -draw "polygon 160,54 167,71 185,72 171,83 176,101 160,91 144,101 149,83 135,72 153,71" \
  "$out/tutorial_card7_certification.png"
rm -f ramp.png field.png soil.png grass.png
