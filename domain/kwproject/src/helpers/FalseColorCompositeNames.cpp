#include "kwproject/helpers/FalseColorCompositeNames.h"

#include "agIndex/FalseColorCompositeTables.h"

#include <QCoreApplication>

#include <map>

namespace helpers::falseColorComposite {

namespace {

// The help texts by composite type.
const std::map<int, const char*>& descriptionTexts()
{
    static const std::map<int, const char*> texts{
        {0, QT_TRANSLATE_NOOP("compositeStrings", "This produces a natural-looking image that closely resembles how the human eye would see the Earth.")},
        {1, QT_TRANSLATE_NOOP("compositeStrings", "The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.")},
        {2, QT_TRANSLATE_NOOP("compositeStrings", "This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.")},
        {3, QT_TRANSLATE_NOOP("compositeStrings", "The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.")},
        {4, QT_TRANSLATE_NOOP("compositeStrings", "This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.")},
        {5, QT_TRANSLATE_NOOP("compositeStrings", "This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.")},
        {6, QT_TRANSLATE_NOOP("compositeStrings", "This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.")},
        {7, QT_TRANSLATE_NOOP("compositeStrings", "This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.")},
        {8, QT_TRANSLATE_NOOP("compositeStrings", "A reverse-style composite, swapping traditional roles to invert the look of vegetation. It's unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.")},
        {9, QT_TRANSLATE_NOOP("compositeStrings", "This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.")},
        {101, QT_TRANSLATE_NOOP("compositeStrings", "This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.")},
        {102, QT_TRANSLATE_NOOP("compositeStrings", "This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.")},
        {103, QT_TRANSLATE_NOOP("compositeStrings", "This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It's highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.")},
        {104, QT_TRANSLATE_NOOP("compositeStrings", "It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.")},
        {105, QT_TRANSLATE_NOOP("compositeStrings", "It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.")},
        {106, QT_TRANSLATE_NOOP("compositeStrings", "This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.")},
        {107, QT_TRANSLATE_NOOP("compositeStrings", "A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 & B12) enhance sensitivity to water content, while NIR captures canopy structure.")},
        {108, QT_TRANSLATE_NOOP("compositeStrings", "This composite blends moisture, biomass, and photosynthetic activity in a single view. It's useful for monitoring crop water stress and plant health variations across large areas.")},
        {200, QT_TRANSLATE_NOOP("compositeStrings", "A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.")},
        {201, QT_TRANSLATE_NOOP("compositeStrings", "A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.")},
        {202, QT_TRANSLATE_NOOP("compositeStrings", "An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.")},
        {203, QT_TRANSLATE_NOOP("compositeStrings", "Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.")},
        {204, QT_TRANSLATE_NOOP("compositeStrings", "Simulates traditional color infrared film. It's the most common false color composite in remote sensing, especially for vegetation.")},
    };
    return texts;
}


const std::map<int, const char*>& applicationsTexts()
{
    static const std::map<int, const char*> texts{
        {1, QT_TRANSLATE_NOOP("compositeStrings", "Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).")},
        {2, QT_TRANSLATE_NOOP("compositeStrings", "Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.")},
        {3, QT_TRANSLATE_NOOP("compositeStrings", "General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.")},
        {4, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).")},
        {5, QT_TRANSLATE_NOOP("compositeStrings", "Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.")},
        {6, QT_TRANSLATE_NOOP("compositeStrings", "Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.")},
        {7, QT_TRANSLATE_NOOP("compositeStrings", "Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.")},
        {8, QT_TRANSLATE_NOOP("compositeStrings", "Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.")},
        {9, QT_TRANSLATE_NOOP("compositeStrings", "Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.")},
        {101, QT_TRANSLATE_NOOP("compositeStrings", "Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.")},
        {102, QT_TRANSLATE_NOOP("compositeStrings", "Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.")},
        {103, QT_TRANSLATE_NOOP("compositeStrings", "Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.")},
        {104, QT_TRANSLATE_NOOP("compositeStrings", "Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.")},
        {105, QT_TRANSLATE_NOOP("compositeStrings", "Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.")},
        {106, QT_TRANSLATE_NOOP("compositeStrings", "Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.")},
        {107, QT_TRANSLATE_NOOP("compositeStrings", "Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.")},
        {108, QT_TRANSLATE_NOOP("compositeStrings", "Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.")},
        {200, QT_TRANSLATE_NOOP("compositeStrings", "Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.")},
        {201, QT_TRANSLATE_NOOP("compositeStrings", "Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.")},
        {202, QT_TRANSLATE_NOOP("compositeStrings", "Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.")},
        {203, QT_TRANSLATE_NOOP("compositeStrings", "Weed detection in crops. Vegetation segmentation. Canopy boundary detection.")},
        {204, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.")},
    };
    return texts;
}


const std::map<int, const char*>& traitsTexts()
{
    static const std::map<int, const char*> texts{
        {1, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.")},
        {2, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.")},
        {3, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.")},
        {4, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.")},
        {5, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.")},
        {6, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.")},
        {7, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.")},
        {8, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.")},
        {9, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.")},
        {101, QT_TRANSLATE_NOOP("compositeStrings", "Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.")},
        {102, QT_TRANSLATE_NOOP("compositeStrings", "Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.")},
        {103, QT_TRANSLATE_NOOP("compositeStrings", "Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.")},
        {104, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).")},
        {105, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.")},
        {106, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.")},
        {107, QT_TRANSLATE_NOOP("compositeStrings", "Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.")},
        {108, QT_TRANSLATE_NOOP("compositeStrings", "Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.")},
        {200, QT_TRANSLATE_NOOP("compositeStrings", "Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.")},
        {201, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.")},
        {202, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.")},
        {203, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.")},
        {204, QT_TRANSLATE_NOOP("compositeStrings", "Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.")},
    };
    return texts;
}
QString lookup(const std::map<int, const char*>& texts, application::FalseColorCompositeType type)
{
    const auto found = texts.find(static_cast<int>(type));
    return found == texts.end() ? QString() : QCoreApplication::translate("compositeStrings", found->second);
}

} // namespace

QString displayName(application::FalseColorCompositeType type)
{
    const auto& names = corv::falseColorComposite::compositeNames();
    const auto found = names.find(type);
    return found == names.end() ? QString() : QString::fromStdString(found->second);
}

QString compositeDescription(application::FalseColorCompositeType type)
{
    return lookup(descriptionTexts(), type);
}

QString compositeApplications(application::FalseColorCompositeType type)
{
    return lookup(applicationsTexts(), type);
}

QString compositeTraits(application::FalseColorCompositeType type)
{
    return lookup(traitsTexts(), type);
}

} // namespace helpers::falseColorComposite
