<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message id="navClouds">
        <source>My Clouds</source>
        <translation>내 클라우드</translation>
    </message>
    <message id="navDevices">
        <source>Devices</source>
        <translation>기기</translation>
    </message>
    <message id="navHistory">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="navHome">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="navInbox">
        <source>Inbox</source>
        <translation>받은 항목</translation>
    </message>
    <message id="navSend">
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message id="navServers">
        <source>Network storage</source>
        <translation>네트워크 저장소</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="navSync">
        <source>Sync &amp; Backup</source>
        <translation>동기화 및 백업</translation>
    </message>
    <message id="catDocuments">
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message id="catDownloads">
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message id="catMusic">
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message id="catPhotos">
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message id="catVideos">
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message id="emptyTransfers">
        <source>No transfers yet</source>
        <translation>아직 전송 내역이 없습니다</translation>
    </message>
    <message id="homeNearby">
        <source>Nearby devices</source>
        <translation>주변 기기</translation>
    </message>
    <message id="homeReceive">
        <source>Receive</source>
        <translation>받기</translation>
    </message>
    <message id="homeReceiveHint">
        <source>Get files from a nearby device</source>
        <translation>주변 기기에서 파일 받기</translation>
    </message>
    <message id="homeRecent">
        <source>Recent transfers</source>
        <translation>최근 전송</translation>
    </message>
    <message id="homeSend">
        <source>Send files</source>
        <translation>파일 보내기</translation>
    </message>
    <message id="homeSendHint">
        <source>Choose files or a folder</source>
        <translation>파일 또는 폴더 선택</translation>
    </message>
    <message id="homeTagline">
        <source>Share files securely between your devices.</source>
        <translation>내 기기 간에 파일을 안전하게 공유하세요.</translation>
    </message>
    <message id="homeUpload">
        <source>Upload to cloud</source>
        <translation>클라우드에 업로드</translation>
    </message>
    <message id="homeWelcome">
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message id="quickAccess">
        <source>Quick access</source>
        <translation>빠른 액세스</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="openFolderFailed">
        <source>Could not open the folder.</source>
        <translation>폴더를 열 수 없습니다.</translation>
    </message>
    <message id="receivedFolder">
        <source>Received files folder</source>
        <translation>받은 파일 폴더</translation>
    </message>
    <message id="transferAccept">
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message id="transferActive">
        <source>Transferring</source>
        <translation>전송 중</translation>
    </message>
    <message id="transferCancelled">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="transferCompleted">
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message id="transferFailed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="transferHeld">
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message id="transferPaused">
        <source>Paused — reconnecting</source>
        <translation>일시 중지됨 — 다시 연결하는 중</translation>
    </message>
    <message id="transferPending">
        <source>Waiting for approval</source>
        <translation>승인 대기 중</translation>
    </message>
    <message id="transferQueued">
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message id="transferReject">
        <source>Reject</source>
        <translation>거부</translation>
    </message>
    <message id="transferRejected">
        <source>Rejected</source>
        <translation>거부됨</translation>
    </message>
    <message id="linkHint">
        <source>Open this link in a browser on the same network. It works while this window is open.</source>
        <translation>같은 네트워크에 있는 브라우저에서 이 링크를 여세요. 이 창이 열려 있는 동안에만 작동합니다.</translation>
    </message>
    <message id="linkNeedsSelection">
        <source>First choose files to share.</source>
        <translation>먼저 공유할 파일을 선택하세요.</translation>
    </message>
    <message id="linkWarning">
        <source>The link is not encrypted. Use it only on networks you trust.</source>
        <translation>이 링크는 암호화되지 않습니다. 신뢰할 수 있는 네트워크에서만 사용하세요.</translation>
    </message>
    <message id="messageAdd">
        <source>Add message</source>
        <translation>메시지 추가</translation>
    </message>
    <message id="messageCopy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="messageHint">
        <source>Write a message</source>
        <translation>메시지 입력</translation>
    </message>
    <message id="messageOpen">
        <source>Read message</source>
        <translation>메시지 읽기</translation>
    </message>
    <message id="messageUnavailable">
        <source>Message is no longer available.</source>
        <translation>메시지를 더 이상 볼 수 없습니다.</translation>
    </message>
    <message id="modeHelp">
        <source>Explanation</source>
        <translation>설명</translation>
    </message>
    <message id="modeHelpTitle">
        <source>Send modes</source>
        <translation>보내기 모드</translation>
    </message>
    <message id="modeLink">
        <source>Share by link</source>
        <translation>링크로 공유</translation>
    </message>
    <message id="modeLinkBody">
        <source>People without Tandelo can download the selection in a browser on the same network.</source>
        <translation>Tandelo가 없는 사람도 같은 네트워크의 브라우저에서 선택한 항목을 다운로드할 수 있습니다.</translation>
    </message>
    <message id="modeMulti">
        <source>Multiple recipients</source>
        <translation>여러 수신자</translation>
    </message>
    <message id="modeMultiBody">
        <source>Send the same selection to several devices, one after another. The selection stays.</source>
        <translation>선택한 항목을 여러 기기에 한 대씩 차례로 보냅니다. 선택 항목은 그대로 유지됩니다.</translation>
    </message>
    <message id="modeSingle">
        <source>Single recipient</source>
        <translation>단일 수신자</translation>
    </message>
    <message id="modeSingleBody">
        <source>Sends to one device. The selection is cleared once the transfer completes.</source>
        <translation>기기 한 대로 보냅니다. 전송이 완료되면 선택 항목이 지워집니다.</translation>
    </message>
    <message id="pasteEmpty">
        <source>There is no text to send in the clipboard.</source>
        <translation>클립보드에 보낼 텍스트가 없습니다.</translation>
    </message>
    <message id="pasteText">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="selectionAdd">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="selectionEdit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="selectionFiles">
        <source>Files: {count}</source>
        <translation>파일: {count}</translation>
    </message>
    <message id="selectionRemove">
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message id="selectionRemoveAll">
        <source>Remove all</source>
        <translation>모두 제거</translation>
    </message>
    <message id="selectionSize">
        <source>Size: {size}</source>
        <translation>크기: {size}</translation>
    </message>
    <message id="selectionTitle">
        <source>Selected</source>
        <translation>선택한 항목</translation>
    </message>
    <message id="selectionTooLarge">
        <source>The selection is too large.</source>
        <translation>선택한 항목이 너무 큽니다.</translation>
    </message>
    <message id="sendAppPackage">
        <source>App package</source>
        <translation>앱 패키지</translation>
    </message>
    <message id="sendFiles">
        <source>Choose files</source>
        <translation>파일 선택</translation>
    </message>
    <message id="sendFolder">
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message id="sendMedia">
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message id="sendMessage">
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message id="sendMode">
        <source>Send mode</source>
        <translation>보내기 모드</translation>
    </message>
    <message id="sendSourceTitle">
        <source>What would you like to send?</source>
        <translation>무엇을 보내시겠습니까?</translation>
    </message>
    <message id="shareFailed">
        <source>The shared content couldn't be added.</source>
        <translation>공유된 콘텐츠를 추가할 수 없습니다.</translation>
    </message>
    <message id="receivedFilesEmpty">
        <source>No received files of this kind</source>
        <translation>이 유형의 받은 파일이 없습니다</translation>
    </message>
    <message id="receiveWaiting">
        <source>Waiting for files</source>
        <translation>파일을 기다리는 중</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="actionPair">
        <source>Pair</source>
        <translation>페어링</translation>
    </message>
    <message id="devicePickerTips">
        <source>Device missing? Keep Tandelo on its screen, allow local network access, then refresh.</source>
        <translation>기기가 보이지 않나요? 상대 기기에서 Tandelo 화면을 열어 두고 로컬 네트워크 액세스를 허용한 다음 새로 고치세요.</translation>
    </message>
    <message id="devicesEmptyBody">
        <source>Device discovery is not enabled in this version yet.</source>
        <translation>이 버전에서는 아직 기기 검색을 사용할 수 없습니다.</translation>
    </message>
    <message id="devicesEmptyHint">
        <source>Open Tandelo on another device connected to the same Wi-Fi network.</source>
        <translation>같은 Wi-Fi 네트워크에 연결된 다른 기기에서 Tandelo를 여세요.</translation>
    </message>
    <message id="devicesScanning">
        <source>Looking for devices nearby…</source>
        <translation>주변 기기를 찾는 중…</translation>
    </message>
    <message id="discoverableAs">
        <source>Visible to nearby devices as {name}</source>
        <translation>주변 기기에 '{name}' 이름으로 표시됩니다</translation>
    </message>
    <message id="discoveryFailed">
        <source>Device discovery couldn't start</source>
        <translation>기기 검색을 시작할 수 없습니다</translation>
    </message>
    <message id="discoveryFailedBody">
        <source>Check that Tandelo is allowed to use the local network, then try again.</source>
        <translation>Tandelo에 로컬 네트워크 사용이 허용되어 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message id="emptyDevices">
        <source>No devices found</source>
        <translation>기기를 찾을 수 없습니다</translation>
    </message>
    <message id="favoritesEmpty">
        <source>No favorite devices yet.</source>
        <translation>아직 즐겨찾는 기기가 없습니다.</translation>
    </message>
    <message id="favoritesTitle">
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message id="fingerprintLabel">
        <source>Fingerprint</source>
        <translation>지문</translation>
    </message>
    <message id="identityUnavailable">
        <source>Secure identity unavailable</source>
        <translation>보안 ID를 사용할 수 없음</translation>
    </message>
    <message id="identityUnavailableBody">
        <source>This device can't be announced because its secure key could not be created or read.</source>
        <translation>보안 키를 만들거나 읽을 수 없어 이 기기를 네트워크에 알릴 수 없습니다.</translation>
    </message>
    <message id="nearbyRefresh">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="noNetwork">
        <source>Not connected to a local network</source>
        <translation>로컬 네트워크에 연결되지 않음</translation>
    </message>
    <message id="noNetworkBody">
        <source>Connect to the same Wi-Fi or wired network as the other device. A hotspot also works.</source>
        <translation>상대 기기와 같은 Wi-Fi 또는 유선 네트워크에 연결하세요. 핫스팟도 사용할 수 있습니다.</translation>
    </message>
    <message id="notPaired">
        <source>Not paired</source>
        <translation>페어링되지 않음</translation>
    </message>
    <message id="platformUnknown">
        <source>Unknown device</source>
        <translation>알 수 없는 기기</translation>
    </message>
    <message id="statusChecking">
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message id="statusMismatch">
        <source>Identity mismatch</source>
        <translation>ID 불일치</translation>
    </message>
    <message id="statusReachable">
        <source>Reachable</source>
        <translation>연결 가능</translation>
    </message>
    <message id="statusUnreachable">
        <source>Not reachable</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message id="thisDevice">
        <source>This device</source>
        <translation>이 기기</translation>
    </message>
    <message id="trusted">
        <source>Paired</source>
        <translation>페어링됨</translation>
    </message>
    <message id="pairBody">
        <source>Compare the fingerprints on both devices. Pair only if they are identical.</source>
        <translation>두 기기에 표시된 지문을 비교하세요. 완전히 같을 때만 페어링하세요.</translation>
    </message>
    <message id="pairConfirm">
        <source>They match — pair</source>
        <translation>일치함 — 페어링</translation>
    </message>
    <message id="pairedSnack">
        <source>Paired with {name}</source>
        <translation>{name}과(와) 페어링되었습니다</translation>
    </message>
    <message id="pairNeedsVerified">
        <source>Waiting for this device to prove its identity…</source>
        <translation>이 기기가 ID를 증명하기를 기다리는 중…</translation>
    </message>
    <message id="pairQrHint">
        <source>The other device can scan this QR code to verify this device.</source>
        <translation>다른 기기에서 이 QR 코드를 스캔하여 이 기기를 확인할 수 있습니다.</translation>
    </message>
    <message id="pairTitle">
        <source>Pair with {name}</source>
        <translation>{name}과(와) 페어링</translation>
    </message>
    <message id="unpair">
        <source>Remove pairing</source>
        <translation>페어링 해제</translation>
    </message>
    <message id="addressConfirm">
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message id="addressExample">
        <source>Example: {example}</source>
        <translation>예: {example}</translation>
    </message>
    <message id="addressHashtag">
        <source>Hashtag</source>
        <translation>해시태그</translation>
    </message>
    <message id="addressInvalid">
        <source>Invalid address.</source>
        <translation>잘못된 주소입니다.</translation>
    </message>
    <message id="addressNotFound">
        <source>No Tandelo device answered at this address.</source>
        <translation>이 주소에서 응답한 Tandelo 기기가 없습니다.</translation>
    </message>
    <message id="addressOwn">
        <source>This device: {addresses}</source>
        <translation>이 기기: {addresses}</translation>
    </message>
    <message id="addressTab">
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message id="addressTitle">
        <source>Enter address</source>
        <translation>주소 입력</translation>
    </message>
    <message id="troubleBlockedBody">
        <source>Your Wi-Fi may block traffic between devices (access point or client isolation). Turn it off in the router settings; guest networks often have it on. A VPN or firewall can also block Tandelo (port {port}).</source>
        <translation>Wi-Fi에서 기기 간 통신을 차단하고 있을 수 있습니다(액세스 포인트 격리 또는 클라이언트 격리). 공유기 설정에서 이 기능을 끄세요. 게스트 네트워크에서는 대개 켜져 있습니다. VPN이나 방화벽이 Tandelo를 차단할 수도 있습니다(포트 {port}).</translation>
    </message>
    <message id="troubleBlockedTitle">
        <source>Devices can neither find nor reach each other</source>
        <translation>기기끼리 서로 찾지도, 연결하지도 못함</translation>
    </message>
    <message id="troubleFindBody">
        <source>Put all devices on the same Wi-Fi, keep Tandelo open on them and allow local network access. You can also enter the other device’s address. If that works, add it to your favorites.</source>
        <translation>모든 기기를 같은 Wi-Fi에 연결하고, 각 기기에서 Tandelo를 열어 둔 채 로컬 네트워크 액세스를 허용하세요. 상대 기기의 주소를 직접 입력할 수도 있습니다. 그렇게 연결되면 즐겨찾기에 추가하세요.</translation>
    </message>
    <message id="troubleFindTitle">
        <source>This device cannot find other devices</source>
        <translation>이 기기에서 다른 기기를 찾을 수 없음</translation>
    </message>
    <message id="troubleTitle">
        <source>Troubleshooting</source>
        <translation>문제 해결</translation>
    </message>
    <message id="clearHistory">
        <source>Clear history</source>
        <translation>기록 지우기</translation>
    </message>
    <message id="clearHistoryBody">
        <source>The list is cleared. Received files stay on this device.</source>
        <translation>목록이 지워집니다. 받은 파일은 이 기기에 그대로 남습니다.</translation>
    </message>
    <message id="filterAll">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="filterAnyStatus">
        <source>Any status</source>
        <translation>모든 상태</translation>
    </message>
    <message id="filterIncoming">
        <source>Incoming</source>
        <translation>받음</translation>
    </message>
    <message id="filterOutgoing">
        <source>Outgoing</source>
        <translation>보냄</translation>
    </message>
    <message id="advancedSettings">
        <source>Advanced settings</source>
        <translation>고급 설정</translation>
    </message>
    <message id="changeFolder">
        <source>Change folder</source>
        <translation>폴더 변경</translation>
    </message>
    <message id="deviceName">
        <source>Device name</source>
        <translation>기기 이름</translation>
    </message>
    <message id="deviceNameHint">
        <source>Name shown to nearby devices</source>
        <translation>주변 기기에 표시되는 이름</translation>
    </message>
    <message id="deviceNameInvalid">
        <source>Enter a valid device name.</source>
        <translation>올바른 기기 이름을 입력하세요.</translation>
    </message>
    <message id="deviceNameSave">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="encryptionAlways">
        <source>Transfers are always encrypted</source>
        <translation>전송은 항상 암호화됩니다</translation>
    </message>
    <message id="folderNotUsable">
        <source>This folder cannot be used. Choose one inside Downloads or Documents.</source>
        <translation>이 폴더는 사용할 수 없습니다. 다운로드 또는 문서 폴더 안에서 폴더를 선택하세요.</translation>
    </message>
    <message id="languageSystem">
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="linkHelp">
        <source>Help center</source>
        <translation>도움말 센터</translation>
    </message>
    <message id="linkPrivacy">
        <source>Privacy policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="linkSupport">
        <source>Email support</source>
        <translation>이메일 지원</translation>
    </message>
    <message id="linkTerms">
        <source>Terms of use</source>
        <translation>이용약관</translation>
    </message>
    <message id="privacyBody">
        <source>Tandelo uses no servers. Your files never pass through Tandelo infrastructure.</source>
        <translation>Tandelo는 서버를 사용하지 않습니다. 파일이 Tandelo 인프라를 거치는 일은 없습니다.</translation>
    </message>
    <message id="receiveAutoAccept">
        <source>Auto-accept from trusted devices</source>
        <translation>신뢰하는 기기에서 자동 수락</translation>
    </message>
    <message id="receiveAutoAcceptHint">
        <source>Files from devices you paired are saved without asking.</source>
        <translation>페어링한 기기에서 보낸 파일은 묻지 않고 저장됩니다.</translation>
    </message>
    <message id="receivePause">
        <source>Pause receiving</source>
        <translation>받기 일시 중지</translation>
    </message>
    <message id="receivePauseHint">
        <source>Every incoming transfer is declined.</source>
        <translation>들어오는 모든 전송이 거부됩니다.</translation>
    </message>
    <message id="settingsAbout">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="settingsAnimations">
        <source>Animations</source>
        <translation>애니메이션</translation>
    </message>
    <message id="settingsAppearance">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="settingsPrivacy">
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>시스템 설정</translation>
    </message>
    <message id="useAppFolder">
        <source>Use app folder</source>
        <translation>앱 폴더 사용</translation>
    </message>
    <message id="useDefaultFolder">
        <source>Use Downloads</source>
        <translation>다운로드 폴더 사용</translation>
    </message>
    <message id="versionLabel">
        <source>Version {version}</source>
        <translation>버전 {version}</translation>
    </message>
    <message id="viewLicenses">
        <source>View licenses</source>
        <translation>라이선스 보기</translation>
    </message>
    <message id="nasAdd">
        <source>Add server</source>
        <translation>서버 추가</translation>
    </message>
    <message id="nasAddAnother">
        <source>Add another server first.</source>
        <translation>먼저 다른 서버를 추가하세요.</translation>
    </message>
    <message id="nasAddHint">
        <source>Add SMB 2/3, SFTP, or HTTPS WebDAV.</source>
        <translation>SMB 2/3, SFTP 또는 HTTPS WebDAV 서버를 추가하세요.</translation>
    </message>
    <message id="nasAddServer">
        <source>Add server</source>
        <translation>서버 추가</translation>
    </message>
    <message id="nasAuthFailed">
        <source>The user name or password was not accepted.</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="nasBytes">
        <source>bytes</source>
        <translation>바이트</translation>
    </message>
    <message id="nasCertificate">
        <source>The server certificate is not trusted.</source>
        <translation>서버 인증서를 신뢰할 수 없습니다.</translation>
    </message>
    <message id="nasCertificateChanged">
        <source>The server certificate has changed. Edit the server and check it before trusting again.</source>
        <translation>서버 인증서가 변경되었습니다. 다시 신뢰하기 전에 서버를 편집하여 인증서를 확인하세요.</translation>
    </message>
    <message id="nasCertificateExplain">
        <source>This device cannot verify the server. Compare the fingerprint with the one on your server. Only this certificate will be accepted.</source>
        <translation>이 기기에서는 서버를 확인할 수 없습니다. 지문을 서버에 표시된 지문과 비교하세요. 이 인증서만 허용됩니다.</translation>
    </message>
    <message id="nasCertificateTitle">
        <source>Trust this certificate?</source>
        <translation>이 인증서를 신뢰하시겠습니까?</translation>
    </message>
    <message id="nasCloudFolder">
        <source>Cloud folder</source>
        <translation>클라우드 폴더</translation>
    </message>
    <message id="nasConnectCloud">
        <source>Connect a cloud account first.</source>
        <translation>먼저 클라우드 계정을 연결하세요.</translation>
    </message>
    <message id="nasConnectionName">
        <source>Connection name</source>
        <translation>연결 이름</translation>
    </message>
    <message id="nasCopyServer">
        <source>Copy to server</source>
        <translation>서버로 복사</translation>
    </message>
    <message id="nasDenied">
        <source>You do not have permission for this folder or file.</source>
        <translation>이 폴더 또는 파일에 대한 권한이 없습니다.</translation>
    </message>
    <message id="nasDiscover">
        <source>Find servers</source>
        <translation>서버 찾기</translation>
    </message>
    <message id="nasDownload">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="nasEdit">
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message id="nasEditServer">
        <source>Edit server</source>
        <translation>서버 편집</translation>
    </message>
    <message id="nasEmpty">
        <source>Folder is empty</source>
        <translation>폴더가 비어 있음</translation>
    </message>
    <message id="nasFailed">
        <source>The operation could not be completed.</source>
        <translation>작업을 완료할 수 없습니다.</translation>
    </message>
    <message id="nasFingerprint">
        <source>Verified host key SHA256 fingerprint</source>
        <translation>확인된 호스트 키 SHA256 지문</translation>
    </message>
    <message id="nasFingerprintHelp">
        <source>Compare with a trusted source before saving</source>
        <translation>저장하기 전에 신뢰할 수 있는 출처와 비교하세요</translation>
    </message>
    <message id="nasFromCloud">
        <source>From cloud</source>
        <translation>클라우드에서</translation>
    </message>
    <message id="nasHost">
        <source>Host or IP address</source>
        <translation>호스트 또는 IP 주소</translation>
    </message>
    <message id="nasHostKeyChanged">
        <source>The server identity (SSH fingerprint) does not match. Verify it before connecting.</source>
        <translation>서버 ID(SSH 지문)가 일치하지 않습니다. 연결하기 전에 확인하세요.</translation>
    </message>
    <message id="nasHttpsWarning">
        <source>HTTPS certificate validation required.</source>
        <translation>HTTPS 인증서 검증이 필요합니다.</translation>
    </message>
    <message id="nasIncomplete">
        <source>The file did not arrive completely. Try again.</source>
        <translation>파일이 완전히 전송되지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message id="nasInvalid">
        <source>Check the name, server, port, share or fingerprint.</source>
        <translation>이름, 서버, 포트, 공유 폴더 또는 지문을 확인하세요.</translation>
    </message>
    <message id="nasKeyChoose">
        <source>Choose SSH private key</source>
        <translation>SSH 개인 키 선택</translation>
    </message>
    <message id="nasKeyInvalid">
        <source>The SSH key could not be read. Check the file and its passphrase.</source>
        <translation>SSH 키를 읽을 수 없습니다. 파일과 암호 구문을 확인하세요.</translation>
    </message>
    <message id="nasKeyPassphrase">
        <source>Key passphrase (if any)</source>
        <translation>키 암호 구문(있는 경우)</translation>
    </message>
    <message id="nasKeySaved">
        <source>SSH key ready</source>
        <translation>SSH 키 준비됨</translation>
    </message>
    <message id="nasNewPassword">
        <source>New password (leave blank to keep)</source>
        <translation>새 비밀번호(유지하려면 비워 두기)</translation>
    </message>
    <message id="nasNoDiscovery">
        <source>No SMB server advertised on this network.</source>
        <translation>이 네트워크에서 SMB 서버를 찾을 수 없습니다.</translation>
    </message>
    <message id="nasNoServers">
        <source>No servers connected</source>
        <translation>연결된 서버 없음</translation>
    </message>
    <message id="nasPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="nasPasswordAgain">
        <source>Enter the password. It is needed again when the server or user changes.</source>
        <translation>비밀번호를 입력하세요. 서버나 사용자가 바뀌면 다시 입력해야 합니다.</translation>
    </message>
    <message id="nasPort">
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message id="nasProtocol">
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message id="nasRemove">
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message id="nasRemoveConfirm">
        <source>Remove this saved connection?</source>
        <translation>저장된 이 연결을 삭제하시겠습니까?</translation>
    </message>
    <message id="nasRename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="nasRootPath">
        <source>Root path (optional)</source>
        <translation>루트 경로(선택 사항)</translation>
    </message>
    <message id="nasSaved">
        <source>Saved servers</source>
        <translation>저장된 서버</translation>
    </message>
    <message id="nasSearch">
        <source>Search this server</source>
        <translation>이 서버에서 검색</translation>
    </message>
    <message id="nasSearchPartial">
        <source>Some folders were not searched, so results may be missing.</source>
        <translation>일부 폴더는 검색되지 않아 결과가 누락되었을 수 있습니다.</translation>
    </message>
    <message id="nasServers">
        <source>SMB servers</source>
        <translation>SMB 서버</translation>
    </message>
    <message id="nasSftpWarning">
        <source>SSH host key fingerprint required.</source>
        <translation>SSH 호스트 키 지문이 필요합니다.</translation>
    </message>
    <message id="nasShare">
        <source>SMB share</source>
        <translation>SMB 공유 폴더</translation>
    </message>
    <message id="nasSmb2Warning">
        <source>SMB 2 requires signing; file contents are not encrypted. Prefer SMB 3.</source>
        <translation>SMB 2는 서명이 필요하지만 파일 내용은 암호화되지 않습니다. SMB 3을 권장합니다.</translation>
    </message>
    <message id="nasSmb3Warning">
        <source>SMB 3 encryption and signing required.</source>
        <translation>SMB 3 암호화 및 서명이 필요합니다.</translation>
    </message>
    <message id="nasTitle">
        <source>Network storage</source>
        <translation>네트워크 저장소</translation>
    </message>
    <message id="nasTrust">
        <source>Trust</source>
        <translation>신뢰</translation>
    </message>
    <message id="nasUnreachable">
        <source>The server could not be reached. Check the address and that it is on.</source>
        <translation>서버에 연결할 수 없습니다. 주소가 올바른지, 서버가 켜져 있는지 확인하세요.</translation>
    </message>
    <message id="nasUp">
        <source>Up</source>
        <translation>상위 폴더</translation>
    </message>
    <message id="nasUsername">
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="cloudAccount">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="cloudAccounts">
        <source>Cloud accounts</source>
        <translation>클라우드 계정</translation>
    </message>
    <message id="cloudConnectAnother">
        <source>Connect another cloud account first.</source>
        <translation>먼저 다른 클라우드 계정을 연결하세요.</translation>
    </message>
    <message id="cloudCopyToCloud">
        <source>Copy to cloud</source>
        <translation>클라우드로 복사</translation>
    </message>
    <message id="cloudDownloadExport">
        <source>Download / export</source>
        <translation>다운로드/내보내기</translation>
    </message>
    <message id="cloudFileActions">
        <source>File actions</source>
        <translation>파일 작업</translation>
    </message>
    <message id="cloudFiles">
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message id="cloudLocalUnavailable">
        <source>Local transfer is unavailable.</source>
        <translation>로컬 전송을 사용할 수 없습니다.</translation>
    </message>
    <message id="cloudName">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="cloudNameTaken">
        <source>That name is already in use.</source>
        <translation>이미 사용 중인 이름입니다.</translation>
    </message>
    <message id="cloudNetworkError">
        <source>Could not reach the cloud. Check your connection and try again.</source>
        <translation>클라우드에 연결할 수 없습니다. 네트워크 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message id="cloudNewFolder">
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message id="cloudNoFiles">
        <source>No files in this folder.</source>
        <translation>이 폴더에 파일이 없습니다.</translation>
    </message>
    <message id="cloudNoOneDrive">
        <source>No OneDrive was found for this account. Sign in at onedrive.live.com with this account once, then try again.</source>
        <translation>이 계정의 OneDrive를 찾을 수 없습니다. 이 계정으로 onedrive.live.com에 한 번 로그인한 다음 다시 시도하세요.</translation>
    </message>
    <message id="cloudNotConfigured">
        <source>Connecting to {provider} is not available in this version yet.</source>
        <translation>이 버전에서는 아직 {provider} 연결을 사용할 수 없습니다.</translation>
    </message>
    <message id="cloudNotConfiguredShort">
        <source>Not available yet</source>
        <translation>아직 사용할 수 없음</translation>
    </message>
    <message id="cloudRefresh">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="cloudRemoveAccount">
        <source>Remove account</source>
        <translation>계정 제거</translation>
    </message>
    <message id="cloudRename">
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message id="cloudsBody">
        <source>Connect your own cloud storage directly from your device. No Tandelo server is involved.</source>
        <translation>내 기기에서 내 클라우드 저장소에 바로 연결합니다. Tandelo 서버를 거치지 않습니다.</translation>
    </message>
    <message id="cloudSendToDevice">
        <source>Send to device</source>
        <translation>기기로 보내기</translation>
    </message>
    <message id="cloudSignInAgain">
        <source>The session has expired. Tap the provider card to connect again.</source>
        <translation>세션이 만료되었습니다. 서비스 카드를 선택하여 다시 연결하세요.</translation>
    </message>
    <message id="cloudStorageFull">
        <source>The storage is full.</source>
        <translation>저장 공간이 가득 찼습니다.</translation>
    </message>
    <message id="cloudTransfer">
        <source>Cloud transfer</source>
        <translation>클라우드 전송</translation>
    </message>
    <message id="cloudUpload">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="cloudUsed">
        <source>{size} used</source>
        <translation>{size} 사용됨</translation>
    </message>
    <message id="syncAccount">
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message id="syncAutomatic">
        <source>Automatic while app is open</source>
        <translation>앱이 열려 있는 동안 자동 실행</translation>
    </message>
    <message id="syncAutoNote">
        <source>Automatic sync runs only while Tandelo is open. Receiving devices still require approval.</source>
        <translation>자동 동기화는 Tandelo가 열려 있는 동안에만 실행됩니다. 받는 기기에서는 여전히 승인이 필요합니다.</translation>
    </message>
    <message id="syncBusy">
        <source>Already running.</source>
        <translation>이미 실행 중입니다.</translation>
    </message>
    <message id="syncCancelled">
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message id="syncChooseFolder">
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message id="syncClipboard">
        <source>Share clipboard</source>
        <translation>클립보드 공유</translation>
    </message>
    <message id="syncCloud">
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message id="syncCloudFolderId">
        <source>Cloud folder ID (blank = root)</source>
        <translation>클라우드 폴더 ID(비워 두면 루트)</translation>
    </message>
    <message id="syncCompleted">
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message id="syncCopied">
        <source>copied</source>
        <translation>개 복사됨</translation>
    </message>
    <message id="syncEditProfile">
        <source>Edit sync profile</source>
        <translation>동기화 프로필 편집</translation>
    </message>
    <message id="syncEmpty">
        <source>No sync profiles</source>
        <translation>동기화 프로필 없음</translation>
    </message>
    <message id="syncEmptyHint">
        <source>Choose a local folder, NAS, cloud account, or mobile photo library.</source>
        <translation>로컬 폴더, NAS, 클라우드 계정 또는 모바일 사진 보관함을 선택하세요.</translation>
    </message>
    <message id="syncFailed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="syncFailedFiles">
        <source>Files not copied</source>
        <translation>복사되지 않은 파일</translation>
    </message>
    <message id="syncFileUnreadable">
        <source>A file could not be read or written.</source>
        <translation>파일을 읽거나 쓸 수 없습니다.</translation>
    </message>
    <message id="syncFolderPath">
        <source>Folder path (blank = root)</source>
        <translation>폴더 경로(비워 두면 루트)</translation>
    </message>
    <message id="syncFromHour">
        <source>From hour (0–23)</source>
        <translation>시작 시각(0–23)</translation>
    </message>
    <message id="syncLocal">
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message id="syncName">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="syncNas">
        <source>NAS</source>
        <translation>NAS</translation>
    </message>
    <message id="syncNeedsCharging">
        <source>Waiting for the charger.</source>
        <translation>충전기 연결을 기다리는 중입니다.</translation>
    </message>
    <message id="syncNeedsWifi">
        <source>Waiting for Wi-Fi.</source>
        <translation>Wi-Fi 연결을 기다리는 중입니다.</translation>
    </message>
    <message id="syncNestedFolders">
        <source>The two folders cannot be inside each other.</source>
        <translation>한 폴더가 다른 폴더 안에 있으면 안 됩니다.</translation>
    </message>
    <message id="syncNew">
        <source>New sync</source>
        <translation>새 동기화</translation>
    </message>
    <message id="syncNewProfile">
        <source>New sync profile</source>
        <translation>새 동기화 프로필</translation>
    </message>
    <message id="syncOutsideTime">
        <source>Outside the scheduled hours.</source>
        <translation>예약된 시간대가 아닙니다.</translation>
    </message>
    <message id="syncPause">
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message id="syncPeerAway">
        <source>The required device is not nearby.</source>
        <translation>필요한 기기가 주변에 없습니다.</translation>
    </message>
    <message id="syncPhotoHint">
        <source>Only permitted photos and videos; never deleted from your library.</source>
        <translation>허용된 사진과 동영상만 대상이며, 보관함에서 삭제되지 않습니다.</translation>
    </message>
    <message id="syncPhotoPermission">
        <source>Allow access to photos in system settings.</source>
        <translation>시스템 설정에서 사진 액세스를 허용하세요.</translation>
    </message>
    <message id="syncPhotos">
        <source>Photos and videos</source>
        <translation>사진 및 동영상</translation>
    </message>
    <message id="syncPrivateFolder">
        <source>This folder holds the app’s own data and cannot be synced.</source>
        <translation>이 폴더에는 앱 자체 데이터가 있어 동기화할 수 없습니다.</translation>
    </message>
    <message id="syncRecent">
        <source>Recent syncs</source>
        <translation>최근 동기화</translation>
    </message>
    <message id="syncRemoveConfirm">
        <source>Remove this sync profile and its change index? Files are kept.</source>
        <translation>이 동기화 프로필과 변경 색인을 삭제하시겠습니까? 파일은 유지됩니다.</translation>
    </message>
    <message id="syncRequiredPeer">
        <source>Required nearby device fingerprint (optional)</source>
        <translation>필수 주변 기기 지문(선택 사항)</translation>
    </message>
    <message id="syncResume">
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message id="syncRun">
        <source>Run now</source>
        <translation>지금 실행</translation>
    </message>
    <message id="syncSkipped">
        <source>Skipped</source>
        <translation>건너뜀</translation>
    </message>
    <message id="syncSource">
        <source>Source</source>
        <translation>원본</translation>
    </message>
    <message id="syncTarget">
        <source>Destination</source>
        <translation>대상</translation>
    </message>
    <message id="syncTwoWay">
        <source>Two-way sync</source>
        <translation>양방향 동기화</translation>
    </message>
    <message id="syncUntilHour">
        <source>Until hour (1–24)</source>
        <translation>종료 시각(1–24)</translation>
    </message>
    <message id="syncValidation">
        <source>Choose different source and destination folders and valid hours.</source>
        <translation>원본과 대상에 서로 다른 폴더를 선택하고 올바른 시간을 입력하세요.</translation>
    </message>
    <message id="syncVersions">
        <source>versions</source>
        <translation>개 버전</translation>
    </message>
    <message id="syncWifi">
        <source>Wi-Fi only</source>
        <translation>Wi-Fi에서만</translation>
    </message>
    <message id="backupAdded">
        <source>Files added</source>
        <translation>추가된 파일</translation>
    </message>
    <message id="backupAnyTime">
        <source>Any time</source>
        <translation>언제든지</translation>
    </message>
    <message id="backupDaily">
        <source>Once a day</source>
        <translation>하루에 한 번</translation>
    </message>
    <message id="backupDestination">
        <source>Destination</source>
        <translation>백업 위치</translation>
    </message>
    <message id="backupFrequency">
        <source>How often</source>
        <translation>빈도</translation>
    </message>
    <message id="backupHourly">
        <source>Every hour</source>
        <translation>1시간마다</translation>
    </message>
    <message id="backupLast">
        <source>Last backup</source>
        <translation>마지막 백업</translation>
    </message>
    <message id="backupNever">
        <source>No backup yet</source>
        <translation>아직 백업 없음</translation>
    </message>
    <message id="backupNoDestination">
        <source>Add a cloud account or NAS server first.</source>
        <translation>먼저 클라우드 계정이나 NAS 서버를 추가하세요.</translation>
    </message>
    <message id="backupPaused">
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message id="backupPhotos">
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message id="backupRunning">
        <source>Backing up…</source>
        <translation>백업 중…</translation>
    </message>
    <message id="backupSetupFirst">
        <source>Choose what to back up and where first.</source>
        <translation>먼저 백업할 항목과 백업 위치를 선택하세요.</translation>
    </message>
    <message id="backupSixHours">
        <source>Every 6 hours</source>
        <translation>6시간마다</translation>
    </message>
    <message id="backupSourceFolder">
        <source>Pictures folder</source>
        <translation>사진 폴더</translation>
    </message>
    <message id="backupSubtitle">
        <source>Copies new photos and videos while Tandelo is open. Turning it off keeps your backups.</source>
        <translation>Tandelo가 열려 있는 동안 새 사진과 동영상을 복사합니다. 꺼도 기존 백업은 유지됩니다.</translation>
    </message>
    <message id="backupTimeWindow">
        <source>Time of day</source>
        <translation>시간대</translation>
    </message>
    <message id="backupTitle">
        <source>Automatic backup</source>
        <translation>자동 백업</translation>
    </message>
    <message id="backupVideos">
        <source>Videos</source>
        <translation>동영상</translation>
    </message>
    <message id="backupWeekly">
        <source>Once a week</source>
        <translation>일주일에 한 번</translation>
    </message>
    <message id="backupWhat">
        <source>What to back up</source>
        <translation>백업할 항목</translation>
    </message>
    <message id="folderCopy">
        <source>Copy folder</source>
        <translation>폴더 복사</translation>
    </message>
    <message id="folderCopyDevice">
        <source>A folder on this device</source>
        <translation>이 기기의 폴더</translation>
    </message>
    <message id="folderCopyDone">
        <source>Folder copied</source>
        <translation>폴더를 복사했습니다</translation>
    </message>
    <message id="folderCopyTo">
        <source>Copy to</source>
        <translation>복사할 위치</translation>
    </message>
    <message id="inboxEmpty">
        <source>No received files</source>
        <translation>받은 파일 없음</translation>
    </message>
    <message id="tvAllFiles">
        <source>Allow access to all files</source>
        <translation>모든 파일에 대한 액세스 허용</translation>
    </message>
    <message id="tvAllFilesHint">
        <source>To send APKs and documents too. Tandelo only reads them.</source>
        <translation>APK와 문서도 보낼 수 있습니다. Tandelo는 파일을 읽기만 합니다.</translation>
    </message>
    <message id="tvAllFilesManual">
        <source>Turn it on in the TV’s settings: Applications &gt; Manage installed applications &gt; Tandelo &gt; Permissions.</source>
        <translation>TV 설정에서 켜세요: 애플리케이션 &gt; 설치된 애플리케이션 관리 &gt; Tandelo &gt; 권한.</translation>
    </message>
    <message id="tvFolderEmpty">
        <source>Nothing here that can be sent.</source>
        <translation>여기에는 보낼 수 있는 항목이 없습니다.</translation>
    </message>
    <message id="tvLimitedStorage">
        <source>This Android version shows other apps’ photos, videos and music only.</source>
        <translation>이 Android 버전에서는 다른 앱의 사진, 동영상, 음악만 표시됩니다.</translation>
    </message>
    <message id="tvNoMedia">
        <source>No photos, videos or music found on this TV.</source>
        <translation>이 TV에서 사진, 동영상 또는 음악을 찾을 수 없습니다.</translation>
    </message>
    <message id="tvSendFolder">
        <source>Send this folder</source>
        <translation>이 폴더 보내기</translation>
    </message>
    <message id="tvStorageInternal">
        <source>TV storage</source>
        <translation>TV 저장소</translation>
    </message>
    <message id="tvStorageUsb">
        <source>USB storage</source>
        <translation>USB 저장소</translation>
    </message>
    <message id="tvSystemPicker">
        <source>System file picker</source>
        <translation>시스템 파일 선택기</translation>
    </message>
    <message id="tvUseSelection">
        <source>Use selection</source>
        <translation>선택 항목 사용</translation>
    </message>
</context>
</TS>
