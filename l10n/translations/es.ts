<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>Mis nubes</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>Recibidos</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>Almacenamiento en red</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>Sincronización y copia</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>Aún no hay transferencias</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>Dispositivos cercanos</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>Recibe archivos de un dispositivo cercano</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>Transferencias recientes</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>Enviar archivos</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>Elige archivos o una carpeta</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>Comparte archivos de forma segura entre tus dispositivos.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>Subir a la nube</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>Te damos la bienvenida</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>Acceso rápido</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>No se ha podido abrir la carpeta.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>Carpeta de archivos recibidos</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>Transfiriendo</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>En pausa — reconectando</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>Esperando aprobación</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>Abre este enlace en un navegador de la misma red. Funciona mientras esta ventana esté abierta.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>Primero elige los archivos que quieres compartir.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>El enlace no está cifrado. Úsalo solo en redes de confianza.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>Añadir mensaje</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>Escribe un mensaje</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>Leer mensaje</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>El mensaje ya no está disponible.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>Modos de envío</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>Compartir por enlace</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Quien no tenga Tandelo puede descargar la selección en un navegador de la misma red.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>Varios destinatarios</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>Envía la misma selección a varios dispositivos, uno tras otro. La selección se mantiene.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>Un destinatario</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>Envía a un solo dispositivo. La selección se vacía cuando termina la transferencia.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>No hay texto en el portapapeles para enviar.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>Archivos: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>Quitar todo</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>Tamaño: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>La selección es demasiado grande.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>Paquete de aplicación</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>Elegir archivos</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>Modo de envío</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>¿Qué quieres enviar?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>No se ha podido añadir el contenido compartido.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>No hay archivos recibidos de este tipo</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>Esperando archivos</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>Vincular</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>¿No aparece un dispositivo? Mantén Tandelo abierto en primer plano en ese dispositivo, permite el acceso a la red local y actualiza.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>La detección de dispositivos aún no está disponible en esta versión.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>Abre Tandelo en otro dispositivo conectado a la misma red Wi-Fi.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>Buscando dispositivos cercanos…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>Visible para dispositivos cercanos como {name}</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>No se ha podido iniciar la detección de dispositivos</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Comprueba que Tandelo tenga permiso para usar la red local y vuelve a intentarlo.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>No se han encontrado dispositivos</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>Aún no hay dispositivos favoritos.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>Huella digital</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>Identidad segura no disponible</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>Este dispositivo no puede anunciarse porque no se ha podido crear ni leer su clave de seguridad.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>Sin conexión a una red local</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>Conéctate a la misma red Wi-Fi o por cable que el otro dispositivo. También sirve un punto de acceso móvil.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>Sin vincular</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>Dispositivo desconocido</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>La identidad no coincide</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>Accesible</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>No accesible</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>Vinculado</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>Compara las huellas digitales en ambos dispositivos. Vincúlalos solo si son idénticas.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>Coinciden — vincular</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>Vinculado con {name}</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>Esperando a que este dispositivo demuestre su identidad…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>El otro dispositivo puede escanear este código QR para verificar este dispositivo.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>Vincular con {name}</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>Desvincular</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>Ejemplo: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>Hashtag</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>Dirección no válida.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>Ningún dispositivo Tandelo ha respondido en esta dirección.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>Este dispositivo: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>Introducir dirección</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Puede que tu Wi-Fi bloquee el tráfico entre dispositivos (aislamiento del punto de acceso o de clientes). Desactívalo en los ajustes del router; las redes de invitados suelen tenerlo activado. Una VPN o un cortafuegos también pueden bloquear Tandelo (puerto {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>Los dispositivos no pueden encontrarse ni conectarse entre sí</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>Conecta todos los dispositivos a la misma Wi-Fi, mantén Tandelo abierto en ellos y permite el acceso a la red local. También puedes introducir la dirección del otro dispositivo. Si funciona, añádelo a tus favoritos.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>Este dispositivo no encuentra otros dispositivos</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>Se vaciará la lista. Los archivos recibidos permanecerán en este dispositivo.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>Cualquier estado</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>Entrantes</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>Salientes</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>Nombre que ven los dispositivos cercanos</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>Introduce un nombre de dispositivo válido.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>Las transferencias siempre van cifradas</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>No se puede usar esta carpeta. Elige una dentro de Descargas o Documentos.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>Soporte por correo</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo no usa servidores. Tus archivos nunca pasan por la infraestructura de Tandelo.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>Aceptar automáticamente desde dispositivos de confianza</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>Los archivos de los dispositivos vinculados se guardan sin preguntar.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>Pausar recepción</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>Se rechazan todas las transferencias entrantes.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>Animaciones</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>Usar carpeta de la aplicación</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>Usar Descargas</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>Versión {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>Ver licencias</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>Primero añade otro servidor.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>Añade SMB 2/3, SFTP o WebDAV con HTTPS.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>No se ha aceptado el nombre de usuario o la contraseña.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>El certificado del servidor no es de confianza.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>El certificado del servidor ha cambiado. Edita el servidor y compruébalo antes de volver a confiar en él.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>Este dispositivo no puede verificar el servidor. Compara la huella digital con la de tu servidor. Solo se aceptará este certificado.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>¿Confiar en este certificado?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>Carpeta en la nube</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>Primero conecta una cuenta en la nube.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>Nombre de la conexión</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>Copiar al servidor</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>No tienes permiso para esta carpeta o este archivo.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>Buscar servidores</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>Modificar</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>Editar servidor</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>La carpeta está vacía</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>No se ha podido completar la operación.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>Huella SHA256 verificada de la clave del host</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>Compárala con una fuente de confianza antes de guardar</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>Desde la nube</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>Host o dirección IP</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>La identidad del servidor (huella SSH) no coincide. Verifícala antes de conectarte.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>Se requiere validar el certificado HTTPS.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>El archivo no ha llegado completo. Vuelve a intentarlo.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>Revisa el nombre, el servidor, el puerto, el recurso compartido o la huella.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>Elegir clave privada SSH</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>No se ha podido leer la clave SSH. Revisa el archivo y su frase de contraseña.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>Frase de contraseña de la clave (si la hay)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>Clave SSH lista</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>Nueva contraseña (déjala en blanco para conservarla)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>Ningún servidor SMB se anuncia en esta red.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>No hay servidores conectados</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>Introduce la contraseña. Se vuelve a pedir cuando cambia el servidor o el usuario.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>¿Eliminar esta conexión guardada?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>Ruta raíz (opcional)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>Servidores guardados</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>Buscar en este servidor</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>Algunas carpetas no se han revisado, así que pueden faltar resultados.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>Servidores SMB</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>Se requiere la huella de la clave del host SSH.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>Recurso compartido SMB</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2 requiere firma; el contenido de los archivos no se cifra. Es preferible SMB 3.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>Se requieren cifrado y firma SMB 3.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>Almacenamiento en red</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>Confiar</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>No se ha podido conectar con el servidor. Comprueba la dirección y que esté encendido.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>Subir un nivel</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>Cuentas en la nube</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>Primero conecta otra cuenta en la nube.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>Copiar a la nube</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>Descargar / exportar</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>Acciones de archivo</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>La transferencia local no está disponible.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>Ese nombre ya está en uso.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>No se ha podido conectar con la nube. Comprueba tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>No hay archivos en esta carpeta.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>No se ha encontrado ningún OneDrive para esta cuenta. Inicia sesión una vez en onedrive.live.com con esta cuenta y vuelve a intentarlo.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>La conexión con {provider} aún no está disponible en esta versión.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>Aún no disponible</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>Quitar cuenta</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>Conecta tu propio almacenamiento en la nube directamente desde tu dispositivo. No interviene ningún servidor de Tandelo.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>Enviar a un dispositivo</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>La sesión ha caducado. Selecciona la tarjeta del proveedor para volver a conectarte.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>El almacenamiento está lleno.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>Transferencia en la nube</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} usados</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>Automática mientras la aplicación está abierta</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>La sincronización automática solo funciona mientras Tandelo está abierto. Los dispositivos receptores siguen teniendo que dar su aprobación.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>Ya está en curso.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>Compartir portapapeles</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>ID de la carpeta en la nube (vacío = raíz)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>copiados</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>Editar perfil de sincronización</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>No hay perfiles de sincronización</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>Elige una carpeta local, un NAS, una cuenta en la nube o la fototeca del móvil.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>Archivos no copiados</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>No se ha podido leer o escribir un archivo.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>Ruta de la carpeta (vacío = raíz)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>Desde la hora (0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>Esperando al cargador.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Esperando a la Wi-Fi.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>Una carpeta no puede estar dentro de la otra.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>Nueva sincronización</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>Nuevo perfil de sincronización</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>Fuera del horario programado.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>El dispositivo necesario no está cerca.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>Solo las fotos y los vídeos permitidos; nunca se borra nada de tu fototeca.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>Permite el acceso a las fotos en los ajustes del sistema.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>Fotos y vídeos</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>Esta carpeta contiene los datos propios de la aplicación y no se puede sincronizar.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>Sincronizaciones recientes</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>¿Eliminar este perfil de sincronización y su índice de cambios? Los archivos se conservan.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>Huella del dispositivo cercano necesario (opcional)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>Ejecutar ahora</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>Sincronización bidireccional</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>Hasta la hora (1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>Elige carpetas de origen y destino distintas y horas válidas.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>versiones</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Solo con Wi-Fi</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>Archivos añadidos</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>A cualquier hora</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>Una vez al día</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>Ubicación de la copia</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>Frecuencia</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>Última copia</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>Aún no hay copias</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>Primero añade una cuenta en la nube o un servidor NAS.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>Creando copia de seguridad…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>Primero elige qué copiar y dónde.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>Carpeta Imágenes</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Copia las fotos y los vídeos nuevos mientras Tandelo está abierto. Si la desactivas, tus copias se conservan.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>Franja horaria</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>Copia de seguridad automática</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>Una vez a la semana</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>Qué incluir en la copia</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>Copiar carpeta</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>Una carpeta de este dispositivo</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>Carpeta copiada</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>Copiar en</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>No hay archivos recibidos</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>Permitir acceso a todos los archivos</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>Para enviar también APK y documentos. Tandelo solo los lee.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>Actívalo en los ajustes del televisor: Aplicaciones &gt; Administrar aplicaciones instaladas &gt; Tandelo &gt; Permisos.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>Aquí no hay nada que se pueda enviar.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>Esta versión de Android solo muestra fotos, vídeos y música de otras aplicaciones.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>No se han encontrado fotos, vídeos ni música en este televisor.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>Enviar esta carpeta</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>Almacenamiento del televisor</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>Almacenamiento USB</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>Selector de archivos del sistema</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>Usar selección</translation>
    </message>
</context>
</TS>
