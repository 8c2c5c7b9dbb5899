<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Failed to gather %n log file.</numerusform>
            <numerusform>Failed to gather %n log files.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove farm &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove farm &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove client &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove client &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove organization &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove organization &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove crop type &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove crop type &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove crop variety &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove crop variety &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n layer or boundary could not be loaded.</numerusform>
            <numerusform>%n layers or boundaries could not be loaded.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Are you sure you want to remove %n image file?</numerusform>
            <numerusform>Are you sure you want to remove %n image files?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | %2% (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n credit</numerusform>
            <numerusform>%n credits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USNG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpers::datetime</name>
    <message>
        <source>Information not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n sec</numerusform>
            <numerusform>%n secs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n mins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>with %n annotation</numerusform>
            <numerusform>with %n annotations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>with %n boundary</numerusform>
            <numerusform>with %n boundaries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, the %n photo scanned</numerusform>
            <numerusform>%1, all %n photos scanned</numerusform>
        </translation>
    </message>
</context>
</TS>
