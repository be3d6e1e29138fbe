<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Mijn clouds</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Ontvangen</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Netwerkopslag</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Synchronisatie en back-up</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Foto’s</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Video’s</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Nog geen overdrachten</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Apparaten in de buurt</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Ontvangen</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Bestanden ontvangen van een apparaat in de buurt</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Recente overdrachten</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Bestanden versturen</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Bestanden of een map kiezen</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Deel bestanden veilig tussen je apparaten.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Uploaden naar de cloud</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Snelle toegang</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>Kan de map niet openen.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Map voor ontvangen bestanden</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Bezig met overdracht</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>Onderbroken — opnieuw verbinden</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Wacht op goedkeuring</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>In de wachtrij</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Geweigerd</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Open deze link in een browser op hetzelfde netwerk. Hij werkt zolang dit venster open is.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Kies eerst de bestanden die je wilt delen.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>De link is niet versleuteld. Gebruik hem alleen op netwerken die je vertrouwt.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Bericht toevoegen</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Schrijf een bericht</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Bericht lezen</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>Het bericht is niet meer beschikbaar.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Uitleg</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Verzendmodi</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Delen via link</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Mensen zonder Tandelo kunnen de selectie downloaden in een browser op hetzelfde netwerk.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Meerdere ontvangers</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Verstuur dezelfde selectie naar meerdere apparaten, na elkaar. De selectie blijft staan.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Eén ontvanger</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Verstuurt naar één apparaat. De selectie wordt gewist zodra de overdracht klaar is.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>Er staat geen tekst op het klembord om te versturen.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Bestanden: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Grootte: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>De selectie is te groot.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>App-pakket</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Bestanden kiezen</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Verzendmodus</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>Wat wil je versturen?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>De gedeelde inhoud kon niet worden toegevoegd.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>Geen ontvangen bestanden van dit type</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Wachten op bestanden</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>Apparaat niet gevonden? Houd Tandelo op dat apparaat op de voorgrond open, sta toegang tot het lokale netwerk toe en vernieuw daarna.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>Apparaten zoeken is in deze versie nog niet beschikbaar.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Open Tandelo op een ander apparaat dat met hetzelfde wifinetwerk is verbonden.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Zoeken naar apparaten in de buurt…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Zichtbaar voor apparaten in de buurt als {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>Apparaten zoeken kon niet starten</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Controleer of Tandelo het lokale netwerk mag gebruiken en probeer het opnieuw.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>Geen apparaten gevonden</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Nog geen favoriete apparaten.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Vingerafdruk</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Veilige identiteit niet beschikbaar</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Dit apparaat kan zich niet op het netwerk bekendmaken, omdat de beveiligingssleutel niet kon worden aangemaakt of gelezen.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Niet verbonden met een lokaal netwerk</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Maak verbinding met hetzelfde wifi- of bekabelde netwerk als het andere apparaat. Een hotspot werkt ook.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Onbekend apparaat</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>Identiteit komt niet overeen</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Bereikbaar</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>Niet bereikbaar</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Dit apparaat</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Gekoppeld</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Vergelijk de vingerafdrukken op beide apparaten. Koppel alleen als ze identiek zijn.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Ze komen overeen — koppelen</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Gekoppeld met {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Wachten tot dit apparaat zijn identiteit bewijst…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>Het andere apparaat kan deze QR-code scannen om dit apparaat te verifiëren.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Koppelen met {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Koppeling verwijderen</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Voorbeeld: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Ongeldig adres.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Er heeft geen Tandelo-apparaat op dit adres geantwoord.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Dit apparaat: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Adres invoeren</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Je wifi blokkeert mogelijk het verkeer tussen apparaten (AP- of clientisolatie). Zet dit uit in de routerinstellingen; bij gastnetwerken staat het vaak aan. Ook een vpn of firewall kan Tandelo blokkeren (poort {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Apparaten kunnen elkaar niet vinden en niet bereiken</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Verbind alle apparaten met hetzelfde wifinetwerk, houd Tandelo erop open en sta toegang tot het lokale netwerk toe. Je kunt ook het adres van het andere apparaat invoeren. Als dat werkt, voeg het dan toe aan je favorieten.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Dit apparaat vindt geen andere apparaten</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Problemen oplossen</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>De lijst wordt gewist. Ontvangen bestanden blijven op dit apparaat.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Elke status</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Inkomend</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Uitgaand</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Map wijzigen</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Naam die apparaten in de buurt zien</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Voer een geldige apparaatnaam in.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Overdrachten zijn altijd versleuteld</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>Deze map kan niet worden gebruikt. Kies een map binnen Downloads of Documenten.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Helpcentrum</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Ondersteuning per e-mail</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Gebruiksvoorwaarden</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo gebruikt geen servers. Je bestanden gaan nooit via infrastructuur van Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Automatisch accepteren van vertrouwde apparaten</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Bestanden van gekoppelde apparaten worden zonder vragen opgeslagen.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Ontvangen pauzeren</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Elke inkomende overdracht wordt geweigerd.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animaties</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>App-map gebruiken</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Downloads gebruiken</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Versie {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Licenties bekijken</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Server toevoegen</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Voeg eerst een andere server toe.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Voeg SMB 2/3, SFTP of WebDAV via HTTPS toe.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Server toevoegen</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>De gebruikersnaam of het wachtwoord is niet geaccepteerd.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>Het servercertificaat wordt niet vertrouwd.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>Het servercertificaat is gewijzigd. Bewerk de server en controleer het certificaat voordat je het weer vertrouwt.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Dit apparaat kan de server niet verifiëren. Vergelijk de vingerafdruk met die op je server. Alleen dit certificaat wordt geaccepteerd.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>Dit certificaat vertrouwen?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Cloudmap</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Koppel eerst een cloudaccount.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Naam van de verbinding</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Kopiëren naar server</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>Je hebt geen toestemming voor deze map of dit bestand.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Servers zoeken</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Wijzigen</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Server bewerken</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>Map is leeg</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>De bewerking kon niet worden voltooid.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Geverifieerde SHA256-vingerafdruk van de hostsleutel</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Vergelijk met een betrouwbare bron voordat je opslaat</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Uit de cloud</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host of IP-adres</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>De identiteit van de server (SSH-vingerafdruk) komt niet overeen. Controleer die voordat je verbinding maakt.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Validatie van het HTTPS-certificaat vereist.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>Het bestand is niet volledig aangekomen. Probeer het opnieuw.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Controleer de naam, server, poort, share of vingerafdruk.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Persoonlijke SSH-sleutel kiezen</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>De SSH-sleutel kon niet worden gelezen. Controleer het bestand en de wachtwoordzin.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Wachtwoordzin van de sleutel (indien aanwezig)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH-sleutel gereed</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Nieuw wachtwoord (leeg laten om te behouden)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Geen SMB-server gevonden op dit netwerk.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>Geen servers verbonden</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Voer het wachtwoord in. Het is opnieuw nodig als de server of gebruiker verandert.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>Deze opgeslagen verbinding verwijderen?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Hoofdpad (optioneel)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Opgeslagen servers</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Op deze server zoeken</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Sommige mappen zijn niet doorzocht, dus er kunnen resultaten ontbreken.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB-servers</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Vingerafdruk van de SSH-hostsleutel vereist.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB-share</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 vereist ondertekening; bestandsinhoud wordt niet versleuteld. Kies bij voorkeur SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB 3-versleuteling en -ondertekening vereist.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Netwerkopslag</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Vertrouwen</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>De server is niet bereikbaar. Controleer het adres en of hij aanstaat.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Cloudaccounts</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Koppel eerst een ander cloudaccount.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Kopiëren naar de cloud</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Downloaden / exporteren</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Bestandsacties</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>Lokale overdracht is niet beschikbaar.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Die naam is al in gebruik.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>Kan de cloud niet bereiken. Controleer je verbinding en probeer het opnieuw.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>Geen bestanden in deze map.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>Voor dit account is geen OneDrive gevonden. Meld je één keer met dit account aan op onedrive.live.com en probeer het daarna opnieuw.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>Verbinding maken met {provider} is in deze versie nog niet beschikbaar.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Nog niet beschikbaar</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Koppel je eigen cloudopslag rechtstreeks vanaf je apparaat. Er komt geen server van Tandelo aan te pas.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Naar apparaat versturen</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>De sessie is verlopen. Selecteer de kaart van de aanbieder om opnieuw verbinding te maken.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>De opslag is vol.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Cloudoverdracht</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} gebruikt</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automatisch zolang de app open is</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>Automatische synchronisatie werkt alleen zolang Tandelo open is. Ontvangende apparaten moeten nog steeds toestemming geven.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Wordt al uitgevoerd.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Klembord delen</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID van cloudmap (leeg = hoofdmap)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>gekopieerd</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Synchronisatieprofiel bewerken</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>Geen synchronisatieprofielen</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Kies een lokale map, een NAS, een cloudaccount of de fotobibliotheek van een mobiel apparaat.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Niet gekopieerde bestanden</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>Een bestand kon niet worden gelezen of geschreven.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Mappad (leeg = hoofdmap)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Vanaf uur (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Wachten op de oplader.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Wachten op wifi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>De twee mappen kunnen niet in elkaar liggen.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Nieuwe synchronisatie</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Nieuw synchronisatieprofiel</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Buiten de geplande uren.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>Het vereiste apparaat is niet in de buurt.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Alleen toegestane foto’s en video’s; er wordt nooit iets uit je bibliotheek verwijderd.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Sta toegang tot foto’s toe in de systeeminstellingen.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Foto’s en video’s</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Deze map bevat de eigen gegevens van de app en kan niet worden gesynchroniseerd.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Recente synchronisaties</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>Dit synchronisatieprofiel en de wijzigingsindex ervan verwijderen? De bestanden blijven bewaard.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Vingerafdruk van vereist apparaat in de buurt (optioneel)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Nu uitvoeren</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Doel</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Synchronisatie in twee richtingen</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Tot uur (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Kies verschillende bron- en doelmappen en geldige uren.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versies</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Alleen via wifi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Toegevoegde bestanden</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>Op elk tijdstip</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Eén keer per dag</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Hoe vaak</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Elk uur</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Laatste back-up</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Nog geen back-up</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Voeg eerst een cloudaccount of NAS-server toe.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Foto’s</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Back-up wordt gemaakt…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Kies eerst wat je wilt back-uppen en waarheen.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Elke 6 uur</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Map Afbeeldingen</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Kopieert nieuwe foto’s en video’s zolang Tandelo open is. Als je dit uitzet, blijven je back-ups bewaard.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Tijdstip</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Automatische back-up</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Video’s</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Eén keer per week</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Waarvan een back-up maken</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Map kopiëren</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Een map op dit apparaat</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Map gekopieerd</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Kopiëren naar</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>Geen ontvangen bestanden</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Toegang tot alle bestanden toestaan</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Om ook APK’s en documenten te versturen. Tandelo leest ze alleen.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Zet dit aan in de instellingen van de tv: Apps &gt; Geïnstalleerde apps beheren &gt; Tandelo &gt; Rechten.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Hier staat niets wat kan worden verstuurd.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Deze Android-versie toont van andere apps alleen foto’s, video’s en muziek.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>Geen foto’s, video’s of muziek gevonden op deze tv.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Deze map versturen</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Tv-opslag</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB-opslag</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Bestandskiezer van het systeem</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Selectie gebruiken</translation>
    </message>
</context>
</TS>
