// The crop types, crops and growth stages of the plant-counting crop step; every text is a key
// translated in the "duzuzUvoStrings" context.
#include "plant_counting/DuzuzUvoCropTables.h"

#include <QCoreApplication>

namespace plant_counting::crop_tables {

// Hands out the one table behind the lookups below. It is built on the first call, which C++
// guarantees to happen once even when several threads call together, and it stays unchanged until
// the program ends. References and pointers into it may therefore be kept, as typeOf relies on
// when it returns the address of a row.
const std::vector<CropType>& table()
{
    // Each row holds a type's name, the crops offered under it and the growth stages for each
    // crop. A crop is written twice, and the two spellings have to match exactly: one missing from
    // the first list is not offered by cropsOf, and one missing from the second makes
    // growthStagesOf return no value. The second list also ends with an entry called Other that
    // the first leaves out, so Row crop offers 11 crops but has 12 stage entries. The last row is
    // the extreme case, with no crops and a single Other entry.
    static const std::vector<CropType> rows{
        {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Nut & fruit orchards"),
         {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Almonds"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Apples"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Avocados"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Citrus"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Hazelnuts"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Olives"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stone fruit"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Walnuts")},
         {
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Almonds"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormant / sanitation (mummies)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Popcorn (bud swell)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bloom (full flower)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Petal fall / jacket"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (sizing)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Hull split (maturation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest (shaking/ground)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Post-harvest (senescence)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Apples"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormant (pruning)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bud break (green tip)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Pink (tight cluster)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bloom (king bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Color change (ripening)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Avocados"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative flush"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bloom (panicle)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit set (pinhead)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit sizing"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (dry matter)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Citrus"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative flush (new growth)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bloom (white)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruitlet fall (june drop)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Color break (veraison)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Hazelnuts"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormant (catkin presence)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Catkin elongation (male bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Leaf out (vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Nut development (cluster)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (brown husk)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest (ground drop)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Olives"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative growth"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (inflorescence)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Veraison (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stone fruit"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormant"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bloom (pink/white)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Shuck split"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Pit hardening"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Final swell (color break)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Walnuts"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormant (leaf off)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Catkin expansion (male bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Leaf out / bloom (female)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (sizing)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Hull split (maturation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest (shaking)")}},
          {"Other", {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormancy / resting phase"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bud break / vegetative flush"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit set (early development)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit Sizing (filling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (ripening)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Post-harvest")}},
         }},
        {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Row crop"),
         {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Cabbage"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Corn"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Cotton"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Potatoes"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Pumpkins"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Soy"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sugar beet"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sugarcane"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sunflower"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tobacco"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tomatoes")},
         {
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Cabbage"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (transplanting)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rosette (vegetative expansion)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Cupping (head initiation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Head fill (sizing)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (mature)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Over-mature (splitting)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Corn"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (VE)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Early vegetative (V1-V3)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Mid-Vegetative (V4-V6)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Late vegetative / canopy closure (V7 to pre-VT)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tasseling & Silking (VT-R1)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grain fill (R2-R5)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturity / senescence (R6)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Cotton"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (VE)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (VC-V4)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative / squaring (V5 to pre-bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Boll development (cutout)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Open boll (maturation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (defoliated)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Potatoes"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (stage 1)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative growth (stage 2)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Canopy closure (stage 3)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (optional)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Canopy maintenance / tuber bulk (stage 4)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Senescence (stage 5)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vine kill / desiccation")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Pumpkins"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (cotyledon)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (rosette)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vine run (lateral growth)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (canopy max)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Senescence (canopy die-back)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Soy"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (VE)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (VC-V2)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative growth (V3 to pre-bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (R1-R2)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Pod development (R3-R6)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation / senescence (R7)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (R8)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sugar beet"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (VE)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (seedling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rapid growth (row cover)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Canopy closure (V10+)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sugar accumulation (maintenance)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Senescence / pre-harvest"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest (topped)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sugarcane"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (sprouting)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering (canopy establishment)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grand growth (stem elongation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (tasseling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (ripening)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Lodging (structural change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (burnt/desiccated)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Sunflower"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (VE)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (VC-V6)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative growth (V8 to pre-bud)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Budding / star stage (R1-R3)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (R4-R5)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation / senescence (R6-R8)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (R9)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tobacco"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Transplanting / recovery"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rosette (early vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rapid growth / canopy fill"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Buttoning (bud formation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (late/missed)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Topped (post-flower removal)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Ripening (maturation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest (priming/cut)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tomatoes"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (transplanting)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative growth (canopy fill)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Green fruit (development)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Breaker Stage (color break)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Red ripe (maturation)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (vine senescence)")}},
          {"Other", {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (VE)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Establishment (seedling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rapid growth (row cover)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Canopy closure (vegetative max)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering / heading"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit / grain filling"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (senescence)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
         }},
        {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Small grains"),
         {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Barley"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Oats"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rice"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rye"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Wheat")},
         {
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Barley"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (seedling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering (vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stem elongation"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Heading (awn peep)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grain fill (upright)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (nodding)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Oats"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (seedling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering (vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stem elongation"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Heading (panicle)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grain fill (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (whitening)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rice"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Transplanting / emergence"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering (vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stem elongation (green mass)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Heading (panicle exertion)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grain fill (drooping)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (golden)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Rye"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stem elongation (tall)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Heading (blue-green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (pollen haze)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Wheat"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence (seedling)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering (canopy expansion)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stem elongation (jointing)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Heading (spike emergence)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (anthesis)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grain fill (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
          {"Other", {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Tillering (vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stem elongation (jointing)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Heading (head emergence)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (anthesis)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grain filling (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready")}},
         }},
        {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vineyards & plantations"),
         {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Christmas Trees"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Coffee"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grapes"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Oil Palms")},
         {
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Christmas Trees"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Seedling / establishment"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Vegetative flush"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Freshly sheared (shaped)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Market ready (harvest)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Stumps (post-harvest)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Coffee"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormancy / dry season"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (blossom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Green cherry (fruit fill)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Ripening (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (cherry red)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Post-Harvest (strip picked)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Grapes"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormancy (winter pruning)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bud break / early shoot"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Canopy development (vegetative)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Veraison (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready (sugar ripeness)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Post-harvest (leaf fall)")}},
          {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Oil Palms"), {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Immature (0-3 years)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Young mature (scouting)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Prime mature (peak yield)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Ripening (orange bunch)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Old stand (replanting due)")}},
          {"Other", {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Dormancy / maintenance"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bud break / flush"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering (bloom)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit development (green)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Maturation (color change)"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Harvest ready"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Post-harvest")}},
         }},
        {"Other",
         {},
         {
          {"Other", {QT_TRANSLATE_NOOP("duzuzUvoStrings", "Emergence"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Early vegetative"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Mid vegetative"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Pre-flowering"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Flowering"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Fruit / boll / tuber set"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Bulking / fill"), QT_TRANSLATE_NOOP("duzuzUvoStrings", "Senescence / pre-harvest")}},
         }},
    };
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it
    // is, so the rows hold the English source texts whatever language is in use. Rewording one
    // changes the key: its existing translations no longer match, and neither does a text that a
    // caller kept from before. Other is the one name written without the marker.
    return rows;
}

namespace {
// Finds the row by an exact, case-sensitive comparison with the untranslated name: "Row crop" is
// found, while "row crop" or a translated name gives null. The name Other is found too, since it
// is a row like the rest. The pointer leads into the static table, so callers must not delete it.
const CropType* typeOf(const QString& type)
{
    // A linear scan does for five rows, and the first match wins, so type names have to be unique.
    // The name is read as Latin-1 here but as UTF-8 in cropTypes. The two readings agree for plain
    // ASCII, which is what the present names are, so a new type name has to stay within ASCII for
    // a text from cropTypes to be found again.
    for (const CropType& row : table())
        if (type == QLatin1String(row.name))
            return &row;
    // Null stands for an unknown or empty type, and each caller turns it into its own answer:
    // isCropType into false, cropsOf into an empty list and growthStagesOf into no value.
    return nullptr;
}
} // namespace

// Gives the type names in table order, so moving a row also moves it in a list built from this
// one. The texts are keys still to be translated for display, and it is the untranslated text that
// has to be passed back to cropsOf and growthStagesOf.
QStringList cropTypes()
{
    // Built anew on each call, so the caller gets a list of its own and can change it without
    // touching the table.
    QStringList result;
    // Leaves out the row named Other, so four of the five rows are listed. That row still answers
    // when asked for by name: isCropType accepts it and growthStagesOf has stages for it. A caller
    // that wants to offer it has to add the entry itself.
    for (const CropType& row : table())
        if (QLatin1String(row.name) != QLatin1String("Other"))
            result << QString::fromUtf8(row.name);
    return result;
}

// Accepts more than cropTypes lists: Other counts as a type here, because the test is whether a
// row exists and not whether it is offered. An empty text is refused.
bool isCropType(const QString& type) { return typeOf(type) != nullptr; }

// Lists the crops of a type in table order, without the Other entry that each type keeps among its
// growth stages. Small grains, for example, gives Barley, Oats, Rice, Rye and Wheat, while
// growthStagesOf knows six names for that type.
QStringList cropsOf(const QString& type)
{
    QStringList result;
    // An unknown type skips the loop and leaves the list empty. The type Other has no crops of its
    // own and gives the same empty list, so emptiness alone does not tell a wrong type from that
    // one; isCropType does.
    if (const CropType* row = typeOf(type))
        for (const char* crop : row->crops)
            result << QString::fromUtf8(crop);
    return result;
}

// Searches in two steps, first the type and then the crop within that type, both by exact
// untranslated text. Other types are not consulted, so Row crop with Wheat gives no value although
// Wheat exists under Small grains. The stages come back in table order.
std::optional<QStringList> growthStagesOf(const QString& type, const QString& crop)
{
    const CropType* row = typeOf(type);
    // No value means that the pair was not found, which keeps this case apart from a crop whose
    // list of stages is merely empty. Callers have to test the optional before they use it.
    if (!row)
        return std::nullopt;
    // The first matching entry ends the search, so a crop name repeated within a type would hide
    // its later entry. Traced for Small grains and Rye: Barley, Oats and Rice are passed over, the
    // fourth entry matches, and its seven stages are returned, from Emergence to Harvest ready.
    for (const Crop& entry : row->growthStages)
        if (crop == QString::fromUtf8(entry.name)) {
            // Stage texts are keys as well, and crops share them: Harvest ready stands under
            // Apples, Corn and Wheat among others. A stage on its own therefore does not tell
            // which crop it belongs to and has to be kept together with its type and crop.
            QStringList result;
            for (const char* stage : entry.stages)
                result << QString::fromUtf8(stage);
            return result;
        }
    // A crop that is not in the table ends here, without a silent fall back to the general stages.
    // A caller that wants those asks again with Other as the crop, an entry each type has. With
    // Row crop that gives eight stages, from Emergence (VE) to Harvest ready.
    return std::nullopt;
}

} // namespace plant_counting::crop_tables
